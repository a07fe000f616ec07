#pragma once
// A block's settings, copied once when its class is bound and shared by every frame script and handler
// of the class: arming a handler on each entry into a frame copies a pointer, not the block's strings and
// lists.
#include <memory>
#include <utility>

namespace game {

template <class T>
using Shared = std::shared_ptr<const T>;

template <class T>
Shared<T> share(T settings) {
    return std::make_shared<const T>(std::move(settings));
}

}  // namespace game
