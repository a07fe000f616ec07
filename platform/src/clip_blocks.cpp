#include "platform/clip_blocks.h"

#include <new>

namespace rt {

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
}

ClipBlocks::ClipBlocks(std::size_t blockSize) : size_((blockSize + kAlign - 1) / kAlign * kAlign) {}

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every block is the heap's own, so a clip used after its end is caught.
void* ClipBlocks::take() { return ::operator new(size_); }
void ClipBlocks::give(void* block) noexcept { ::operator delete(block); }
#else
void ClipBlocks::refill() {
    std::unique_ptr<std::byte[]> slab(new std::byte[size_ * kPerSlab]);  // left unset: each clip sets its own
    for (std::size_t i = kPerSlab; i-- > 0;) give(slab.get() + i * size_);
    slabs_.push_back(std::move(slab));
}
#endif

}  // namespace rt
