/*
 * Checks that pictures, fonts, textures, materials and meshes keep their data intact and refuse
 * bad input with a telling error. Materials and small meshes come from JSON texts through read(),
 * the rest is built in memory. Damaged pictures and fonts are made by cutting or changing a few
 * bytes of a good encoding, and errorOf() hands back the text of the failure for comparison.
 */
#include <gmock/gmock.h>

#include "engine/graphics/font.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/fields.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/small_font.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_literals;
using namespace std::string_view_literals;

template <class T>
AssetRef<T> read(std::string_view json) {
    return readValue<AssetRef<T>>(DataNode::parse(json, "test.json"));
}

TEST(Bitmap, SurvivesAPngAndRefusesADamagedOne) {
    Bitmap original(3, 2, {1, 2, 3, 4});
    // The odd pixel sits in a corner, so a picture mirrored either way fails the comparison. The
    // low alpha of the others would reveal colours altered by their transparency.
    original.at(2, 0) = {200, 100, 50, 255};
    const std::string png = original.encodePng();
    EXPECT_THAT(Bitmap::decode(png).pixels(), testing::ElementsAreArray(original.pixels().data(), 6));

    std::string vast = png;
    // In a PNG the width and height are two big-endian numbers at bytes 16 to 23. Here both become
    // 0x3000, or 12288, while the pixel data stay those of 3 by 2.
    vast.replace(16, 8, std::string("\0\0\x30\0\0\0\x30\0", 8));
    for (const std::string& damaged : {std::string(), std::string("not a picture"), png.substr(0, 45), vast})
        EXPECT_NE(errorOf([&] { Bitmap::decode(damaged); }), "");
}

TEST(Bitmap, BelievesNoClaimOfSize) {
    const std::string png = Bitmap(3, 2).encodePng();
    const std::string jpeg = jpegOf(Bitmap(16, 8, {200, 40, 40, 255}));
    EXPECT_THAT(Bitmap::decode(jpeg).at(15, 7), IsRgb(200, 40, 40));

    const auto withSides = [](std::string picture, std::size_t at, std::string_view sides) {
        return picture.replace(at, sides.size(), sides);
    };
    // In a JPEG the marker FF C0 is followed by two bytes of length and one of precision, so the
    // height and then the width begin 5 bytes after it.
    const std::size_t jpegSides = jpeg.find("\xFF\xC0") + 5;
    // The signature and header of a PNG fill 33 bytes, so the next chunk begins at byte 33. Its
    // length 0x35A4E900 is 900000000, and nothing follows its name. The suffixes s and sv keep the
    // zero bytes, at which a plain literal would end. 0x2000 is 8192.
    const std::pair<std::string, const char*> cases[] = {
        {png.substr(0, 33) + "\x35\xA4\xE9\0IDAT"s, "at byte 33 claims 900000000 bytes, but only 0 follow"},
        {withSides(png, 16, "\0\0\x20\0\0\0\x20\0"sv), "cannot hold 8192 by 8192 pixels"},
        {withSides(jpeg, jpegSides, "\x20\0\x20\0"sv), "cannot hold 8192 by 8192 pixels"},
    };
    for (const auto& [picture, reason] : cases)
        EXPECT_THAT(errorOf([&] { Bitmap::decode(picture); }), HasSubstr(reason));
}

TEST(Font, DrawsTheGlyphsOfItsOwnFileAndRefusesADamagedOne) {
    const std::string file = smallFont();
    Font font(file);
    const Glyph square = font.glyph(U'球', 40);
    EXPECT_EQ(square.advance, 40);
    EXPECT_EQ(square.bounds, (Rect{4, 0, 20, 28}));
    EXPECT_EQ(font.glyph(U'A', 40).bounds, square.bounds);
    EXPECT_EQ(font.lineMetrics(40).height, 40);

    // The first four bytes of a font tell its format. OTTO announces another kind of outline than
    // the tables of this file hold.
    for (const std::string& damaged : {std::string(), file.substr(0, 100), std::string("OTTO") + file.substr(4)})
        EXPECT_THAT(errorOf([&] { Font{damaged}; }), HasSubstr("The font is damaged"));
}

TEST(Texture, PixelsAreReadOnlyInsideAndWhileReadable) {
    Bitmap pixels(4, 4);
    pixels.at(2, 3) = {9, 9, 9, 9};
    const auto texture = makeAsset<Texture>(pixels);

    // The result counts from the corner of the block: (1, 1) in it is (1 + 1, 2 + 1) = (2, 3) in
    // the texture. Both refused blocks reach column 5 of 4.
    EXPECT_EQ(texture->readPixels({1, 2, 2, 2}).at(1, 1), (Color32{9, 9, 9, 9}));
    EXPECT_THAT(errorOf([&] { texture->readPixels({3, 0, 2, 2}); }), HasSubstr("do not fit"));
    EXPECT_THAT(errorOf([&] { makeAsset<Sprite>(texture, Rect{1, 1, 4, 1}); }), HasSubstr("does not fit"));
    texture->makeUnreadable();
    EXPECT_THAT(errorOf([&] { texture->pixel(0, 0); }), HasSubstr("not readable"));
}

TEST(Material, TakesWhatItDoesNotSetFromItsShader) {
    Shader::add("#pragma name Test/Dim\r\n  #pragma blend add\n#pragma default _Amount 0.5\nvoid main() {}");
    const auto material = read<Material>(R"({"shader": "Test/Dim", "floats": {"_Other": 2}})");

    EXPECT_EQ(material->shader()->blend(), Blend::Add);
    EXPECT_EQ(material->getFloat(Shader::propertyId("_Amount")), 0.5f);
    EXPECT_EQ(material->getFloat("_Other"), 2);
    EXPECT_EQ(material->color(), kWhite);
    for (const char* bad : {"void main() {}", "#pragma name A\n#pragma blend soft",
                            "#pragma name A\n#pragma default _X", "#pragma speed 3"})
        EXPECT_NE(errorOf([&] { Shader::add(bad); }), "") << bad;
}

TEST(Mesh, PrimitivesFaceOutward) {
    for (const char* name : {"cube", "Sphere", "capsule", "cylinder", "quad", "plane"}) {
        const auto mesh = Mesh::primitive(name);
        const auto indices = mesh->indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vertex &a = mesh->vertices()[indices[i]], &b = mesh->vertices()[indices[i + 1]],
                         &c = mesh->vertices()[indices[i + 2]];
            // The winding of the triangle must agree with the normals of its corners. A sliver
            // without area gives about zero, hence the small tolerance for rounding.
            ASSERT_GE(dot(cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal),
                      -1e-6f)
                << name;
            // All shapes are centred on the origin, so an outward normal never points back to it.
            // For the flat ones the product is zero.
            ASSERT_GE(dot(a.position, a.normal), 0) << name;
        }
    }
}

TEST(Mesh, CombiningRenumbersVerticesAndBones) {
    const auto body =
        read<Mesh>(R"({"positions": [[0,0,0], [0,1,0], [1,0,0]], "triangles": [[0,1,2], [2,1,0]], "bones": [0,1,1]})");
    const auto head =
        read<Mesh>(R"({"positions": [[0,2,0], [0,3,0], [1,2,0]], "triangles": [[0,1,2]], "bones": [0,0,0]})");
    const auto whole = makeAsset<Mesh>();
    // The body is listed twice, once for each submesh, but its three vertices are taken over once.
    // The head's indices therefore move up by 3, and its bone 0 becomes 2, after the body's bones
    // 0 and 1.
    whole->combine(std::vector<Mesh::CombineEntry>{{body, 0}, {body, 1}, {head, 0}});

    EXPECT_EQ(whole->subMeshCount(), 1);
    EXPECT_THAT(whole->indices(), ElementsAre(0, 1, 2, 2, 1, 0, 3, 4, 5));
    EXPECT_EQ(whole->boneCount(), 3);
    EXPECT_EQ(whole->boneWeights()[3].bones[0], 2);
    EXPECT_EQ(whole->boundsMax(), Vector3(1, 3, 0));
    EXPECT_THAT(errorOf([] { read<Mesh>(R"({"positions": [[0,0,0]], "triangles": [[0,0,1]]})"); }),
                HasSubstr("index 1"));
}

TEST(Font, MeasuresChineseAndLatin) {
    Font& font = *Font::standard();
    EXPECT_EQ(font.glyph(U'球', 40).advance, 40);
    EXPECT_LT(font.glyph(U'i', 40).advance, font.glyph(U'W', 40).advance);
    EXPECT_LT(font.glyph(U'g', 40).bounds.y, 0);
    EXPECT_GT(font.glyph(U'l', 40, FontStyle::Bold).bounds.width, font.glyph(U'l', 40).bounds.width);
    EXPECT_EQ(font.glyph(U' ', 40).bounds.width, 0);
    EXPECT_THAT(errorOf([] { makeAsset<Font>("not a font"); }), HasSubstr("damaged"));
}

TEST(Font, KeepsGlyphsWholeWhenItsTextureGrowsAndStartsAfresh) {
    Font& font = *Font::standard();
    // Asks for the glyph anew each time, because a rebuilt texture may place it elsewhere. glyph()
    // must come before texture(), so that the uv and the size by which it is multiplied belong to
    // the same state.
    const auto ink = [&font] {
        const Glyph glyph = font.glyph(U'A', 30);
        const Vector2 from = glyph.uv.min() * Vector2(font.texture()->width(), font.texture()->height());
        const glm::ivec4 block(from, glyph.bounds.size());
        return font.texture()->readPixels({block.x, block.y, block.z, block.w}).encodePng();
    };
    const std::string before = ink();
    int rebuilds = 0;
    const Subscription counting = font.textureRebuilt.subscribe([&] { ++rebuilds; });

    // Each character is a new one at the largest size, so the texture fills quickly. The small A
    // has to look the same after every step, including those that rebuild the texture.
    for (char32_t character = U'一'; rebuilds < 3; ++character) {
        font.glyph(character, Font::kMaxSize);
        ASSERT_EQ(ink(), before);
    }
}

}  // namespace
}  // namespace Engine
