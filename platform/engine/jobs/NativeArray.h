#pragma once
// NativeArray<T>: a fixed-length buffer of plain values shared between the
// main thread and jobs.
//
// Contract:
// - Copies of a NativeArray are handles onto the same memory (a job captures
//   one by value). The memory lives until Dispose() is called on any handle;
//   every buffer must be disposed by its owner.
// - Allocator::TempJob buffers come from the per-frame job allocator (blocks
//   are recycled, so a frame's buffers cost no heap allocation once warm) and
//   are meant to be disposed in the frame that made them; Persistent buffers
//   live as long as their owner wants.
// - Checked builds (a development build or the editor, or NativeSafety::Force)
//   throw NativeBufferError on: access after disposal, an index out of range,
//   main-thread access while a job that writes the buffer has not been
//   completed, and disposal while a job that reads or writes it has not been
//   completed. A buffer garbage-collected without Dispose logs an error.
//   Unchecked builds do none of this.
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/jobs/Jobs.h"

namespace engine {

class NativeBufferError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

enum class Allocator { TempJob, Persistent };
enum class NativeArrayOptions { ClearMemory, UninitializedMemory };

class NativeSafety {
  public:
    // Whether buffers allocated from now on are checked.
    static bool Enabled();
    // Overrides the build's choice (see BuildChecks.h); nullopt goes back to it.
    static void Force(std::optional<bool> enabled);
};

namespace detail {

struct NativeStorage {
    NativeStorage(std::size_t bytes, Allocator allocator, bool clear);
    ~NativeStorage();
    NativeStorage(const NativeStorage&) = delete;
    NativeStorage& operator=(const NativeStorage&) = delete;

    void* data = nullptr;
    std::size_t bytes = 0;
    Allocator allocator;
    bool checked;
    bool disposed = false;
    // Jobs scheduled with this buffer, for the checks (main thread only).
    std::weak_ptr<JobState> writer;
    std::vector<std::weak_ptr<JobState>> readers;

    void Dispose();
    // Throws when the main thread may not touch the memory now.
    void CheckAccess() const;
};

[[noreturn]] void ThrowIndexError(int index, int length);

}  // namespace detail

template <class T>
class NativeArray {
    static_assert(std::is_trivially_copyable_v<T>, "NativeArray holds plain values only");

  public:
    NativeArray() = default;
    NativeArray(int length, Allocator allocator, NativeArrayOptions options = NativeArrayOptions::ClearMemory)
        : storage_(std::make_shared<detail::NativeStorage>(
              sizeof(T) * static_cast<std::size_t>(length < 0 ? 0 : length), allocator,
              options == NativeArrayOptions::ClearMemory)),
          data_(static_cast<T*>(storage_->data)),
          length_(length < 0 ? 0 : length),
          checked_(storage_->checked) {}

    bool IsCreated() const { return storage_ && !storage_->disposed; }
    int Length() const { return length_; }

    T& operator[](int index) const {
        if (checked_) Check(index);
        return data_[index];
    }
    // The whole buffer, checked once.
    std::span<T> AsSpan() const {
        if (checked_) CheckStorage();
        return {data_, static_cast<std::size_t>(length_)};
    }
    T* data() const { return AsSpan().data(); }

    void CopyFrom(std::span<const T> source) const {
        const auto n = std::min<std::size_t>(source.size(), static_cast<std::size_t>(length_));
        if (n) std::memcpy(AsSpan().data(), source.data(), n * sizeof(T));
    }
    void Fill(const T& value) const {
        for (T& v : AsSpan()) v = value;
    }

    // A handle onto `length` elements from `start`, sharing this buffer's
    // memory, life and checks. A range outside the buffer throws
    // NativeBufferError.
    NativeArray GetSubArray(int start, int length) const {
        if (start < 0 || length < 0 || start > length_ - length)
            throw NativeBufferError("Sub-array [" + std::to_string(start) + ", +" + std::to_string(length) +
                                    ") outside a buffer of " + std::to_string(length_) + ".");
        NativeArray sub = *this;
        sub.data_ = data_ + start;
        sub.length_ = length;
        return sub;
    }

    void Dispose() {
        if (!storage_) {
            if (checked_) throw NativeBufferError("Dispose of a native buffer that was never allocated.");
            return;
        }
        storage_->Dispose();
    }

    const std::shared_ptr<detail::NativeStorage>& storage() const { return storage_; }

  private:
    void CheckStorage() const {
        if (!storage_) throw NativeBufferError("The native buffer was never allocated.");
        storage_->CheckAccess();
    }
    void Check(int index) const {
        CheckStorage();
        if (index < 0 || index >= length_) detail::ThrowIndexError(index, length_);
    }

    std::shared_ptr<detail::NativeStorage> storage_;
    T* data_ = nullptr;
    int length_ = 0;
    bool checked_ = false;
};

}  // namespace engine
