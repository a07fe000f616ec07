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
    void* take();
    void give(void* block) noexcept;

private:
    static constexpr std::size_t kPerSlab = 64;
    std::size_t size_;
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
    void* free_ = nullptr;  // the blocks given back, each holding the next
};

}  // namespace rt
