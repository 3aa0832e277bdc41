/// A process-wide setting that a test changes, and puts back as it found it.
#pragma once

#include <type_traits>
#include <utility>

namespace Testing {

/// Keeps the setting's value and puts it back at the end of the scope:
///
///     const Restored debugMode(AppConst::DebugMode, true);
template <class T>
class Restored {
public:
    explicit Restored(T& setting) : setting_(setting), kept_(setting) {}
    Restored(T& setting, std::type_identity_t<T> value) : Restored(setting) { setting_ = std::move(value); }
    ~Restored() { setting_ = std::move(kept_); }

    Restored(const Restored&) = delete;
    Restored& operator=(const Restored&) = delete;

private:
    T& setting_;
    T kept_;
};

}  // namespace Testing
