/*
 * Encodes a bitmap as a JPEG in memory, after turning its rows over.
 */
#include "support/pictures.h"

#include <stb/stb_image_write.h>

#include "engine/core/error.h"

namespace Testing {

std::string jpegOf(const Engine::Bitmap& picture) {
    constexpr int kChannels = 4, kQuality = 50;
    Engine::Bitmap topDown(picture.width(), picture.height());
    // The bitmap's first row is the lowest and the encoder wants the highest first: in a picture
    // three rows high, row 0 goes to row 2.
    for (std::int32_t y = 0; y < picture.height(); ++y)
        for (std::int32_t x = 0; x < picture.width(); ++x) topDown.at(x, picture.height() - 1 - y) = picture.at(x, y);

    std::string jpeg;
    // The encoder hands over its output in pieces, so each is appended.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_jpg_to_func(append, &jpeg, picture.width(), picture.height(), kChannels, topDown.pixels().data(),
                                kQuality))
        throw Engine::Error("A picture of {} by {} pixels cannot be written as a JPEG", picture.width(),
                            picture.height());
    return jpeg;
}

}  // namespace Testing
