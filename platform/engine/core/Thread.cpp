#include "platform/engine/core/Thread.h"

#include <thread>

namespace engine {

namespace {
// Taken during static initialisation, on the process's main thread.
std::thread::id mainThreadId = std::this_thread::get_id();
}  // namespace

bool IsMainThread() {
    return std::this_thread::get_id() == mainThreadId;
}

void MarkMainThread() {
    mainThreadId = std::this_thread::get_id();
}

}  // namespace engine
