#pragma once
// The memory of a runtime's clips: blocks of one size, taken from slabs of many and given back to be
// taken again, so the hundreds of clips of a room cost no trip to the heap each and the blocks of a
// removed room serve the next one. The slabs go with the runtime.
#include <cstddef>
#include <memory>
#include <vector>

namespace rt {

class ClipBlocks {
public:
    explicit ClipBlocks(std::size_t blockSize);
    ClipBlocks(const ClipBlocks&) = delete;
    ClipBlocks& operator=(const ClipBlocks&) = delete;

    std::size_t blockSize() const { return size_; }
#if defined(__SANITIZE_ADDRESS__)
    void* take();
    void give(void* block) noexcept;
#else
    void* take() {
        if (!free_) refill();
        void* block = free_;
        free_ = *static_cast<void**>(block);
        return block;
    }
    void give(void* block) noexcept {
        *static_cast<void**>(block) = free_;
        free_ = block;
    }
#endif

private:
    void refill();  // a slab more, its blocks given to the free ones
    static constexpr std::size_t kPerSlab = 64;
    std::size_t size_;
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
    void* free_ = nullptr;  // the blocks given back, each holding the next
};

}  // namespace rt
