#include "engine/graphics/shader.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr std::string_view kPragma = "#pragma ";

constexpr std::string_view kBuiltIn[] = {
    "#pragma name Lit\n"  // NOLINT(bugprone-suspicious-missing-comma)
    "void main() { gl_FragColor = vec4(baseColor().rgb * vLight, 1.0); }",

    "#pragma name Lit/Transparent\n#pragma blend alpha\n"
    "void main() { gl_FragColor = baseColor() * vec4(vLight, 1.0); }",

    "#pragma name Unlit\n"
    "void main() { gl_FragColor = vec4(baseColor().rgb, 1.0); }",

    "#pragma name Unlit/Transparent\n#pragma blend alpha\n"
    "void main() { gl_FragColor = baseColor(); }",

    "#pragma name Unlit/Additive\n#pragma blend add\n"
    "void main() { gl_FragColor = baseColor(); }",

    "#pragma name Effects/Tint\n"
    "void main() { gl_FragColor = baseColor(); }",
};

using Library = std::map<std::string, AssetRef<Shader>, std::less<>>;

AssetRef<Shader> addTo(Library& shaders, std::string_view source) {
    const auto shader = makeAsset<Shader>(source);
    return shaders[shader->name()] = shader;
}

Library& library() {
    static Library shaders = [] {
        Library builtIn;
        for (const std::string_view source : kBuiltIn) addTo(builtIn, source);
        return builtIn;
    }();
    return shaders;
}

Blend parseBlend(const std::string& word) {
    if (word == "off") return Blend::Off;
    if (word == "alpha") return Blend::Alpha;
    if (word == "add") return Blend::Add;
    throw Error("A shader's blend is off, alpha or add, not \"{}\"", word);
}

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) : id(Shader::propertyId(name)) {}

Shader::Shader(std::string_view source) {
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line); code_ += '\n') {
        if (line.ends_with('\r')) line.pop_back();
        // A blank line gives `npos`, for which `compare` would throw; the line's size is a
        // position it accepts.
        const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
        if (line.compare(start, kPragma.size(), kPragma) == 0)
            readPragma(line.substr(start + kPragma.size()));
        else
            code_ += line;
    }
    // Checked after the last line because the name may stand anywhere in the source.
    if (name().empty()) throw Error("The shader has no \"#pragma name\" line");
}

void Shader::readPragma(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string keyword, word;
    // `getline` does not skip blanks, so without `std::ws` the name would begin with a space.
    words >> keyword >> std::ws;

    if (keyword == "name") {
        std::getline(words, word);
        // A name may contain spaces, and only those at its end are cut. With nothing there, `npos
        // + 1` is 0, the name is empty and the constructor refuses it.
        setName(word.substr(0, word.find_last_not_of(" \t") + 1));
    } else if (keyword == "blend") {
        words >> word;
        blend_ = parseBlend(word);
    } else if (keyword == "default") {
        Vector4 value{0, 0, 0, 0};
        if (!(words >> word >> value.x)) throw Error("\"#pragma {}\" needs a property and its numbers", line);
        // These may be missing and then stay zero: `_Amount 0.5` is stored as (0.5, 0, 0, 0).
        words >> value.y >> value.z >> value.w;
        defaults_.emplace_back(propertyId(word), value);
    } else {
        throw Error("A shader cannot say \"#pragma {}\"", line);
    }
}

AssetRef<Shader> Shader::add(std::string_view source) {
    return addTo(library(), source);
}

AssetRef<Shader> Shader::find(std::string_view name) {
    const auto found = library().find(name);
    return found != library().end() ? found->second : nullptr;
}

const AssetRef<Shader>& Shader::placeholder() {
    // Made outside the library, so it is not listed there under its name.
    static const auto shader =
        makeAsset<Shader>("#pragma name Placeholder\nvoid main() { gl_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }");
    return shader;
}

std::int32_t Shader::propertyId(std::string_view name) {
    static std::map<std::string, std::int32_t, std::less<>> ids;
    if (const auto found = ids.find(name); found != ids.end()) return found->second;
    // Ids count up from 1 in the order in which names are first seen. None is removed, so the
    // map's size gives the next free number.
    return ids.emplace(name, static_cast<std::int32_t>(ids.size()) + 1).first->second;
}

Vector4 Shader::defaultValue(ShaderProperty property) const {
    // Where a shader gives two defaults for one property, the first counts.
    for (const auto& [id, value] : defaults_)
        if (id == property.id) return value;
    static const std::int32_t color = propertyId("_Color");
    // `baseColor()` multiplies by `_Color`, so a default of zero would turn the picture black.
    return property.id == color ? Vector4{1, 1, 1, 1} : Vector4{0, 0, 0, 0};
}

void FieldCodec<AssetRef<Shader>>::read(AssetRef<Shader>& shader, const DataNode& data) {
    // Text is tried as a library name first; if that finds nothing, the same data is read as an
    // asset.
    shader = data.isString() ? Shader::find(data.asString()) : nullptr;
    if (!shader) shader = assetCast<Shader>(data.asAsset(Types::of<Shader>()));
}

}  // namespace Engine
