/// Ownership of GL's numbered objects, and the table that ties them to the assets they copy.
#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/graphics/revision.h"

namespace Engine::Gl {

template <auto generate, auto release>
class Name {
public:
    Name() { generate(1, &name_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The device's copies of one kind of asset.
template <class Copy>
class Copies {
public:
    /// Calls `upload(copy)` first when the copy is new or stale.
    template <class Upload>
    Copy& get(const Revision& revision, Upload upload) {
        Entry& entry = entries_[revision.counter().get()];
        if (entry.uploaded != revision.value()) {
            entry.source = revision.counter();
            upload(entry.copy);
            entry.uploaded = revision.value();
        }
        return entry.copy;
    }

    void dropOrphans() {
        std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<std::uint32_t> source;  // also keeps the key's address from being used again
        std::uint32_t uploaded = 0;
        Copy copy;
    };

    std::unordered_map<const std::uint32_t*, Entry> entries_;
};

}  // namespace Engine::Gl
