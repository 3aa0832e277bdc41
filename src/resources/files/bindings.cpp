/*
 * Exposes the FileTool functions, enums and records to Lua under "Tarvik.FileTool". Functions
 * whose C++ signature suits scripts are bound directly. The others go through small adapters,
 * which accept nil, fill in a default encoding, or carry results back into a Lua table passed as
 * an argument. bindFiles is the entry point and finishes by binding the record types.
 */
#include "resources/files/bindings.h"

#include "engine/lua/binder.h"
#include "resources/files/file_tool.h"

namespace Tarvik {
namespace {

using namespace FileTool;
using Path = const std::string&;

/// Nil in, nil out.
template <std::string (*kConvert)(std::string_view)>
std::optional<std::string> unlessAbsent(std::optional<std::string_view> bytes) {
    // The conversions take a string_view, which cannot express nil, so the optional is unwrapped
    // here and an absent value skips the conversion. An empty string is not nil and is still
    // converted.
    return bytes ? std::optional(kConvert(*bytes)) : std::nullopt;
}

// To the readers a nil path is an empty one: they log it and find no file.

std::optional<std::string> readBytes(const std::optional<std::string>& path) {
    return ReadBytesFromFile(path.value_or(""));
}

// One adapter serves both text readers, with the reader as template argument. C++ default
// arguments are lost when a function is used as a value, so a nil encoding gets encoding_Default
// here.
template <auto kRead>
auto decodedAs(const std::optional<std::string>& path, std::optional<Encoding> encoding) {
    return kRead(path.value_or(""), encoding.value_or(encoding_Default));
}

// GetAllFileList fills a C++ vector, which a Lua table cannot stand in for, so the names are
// gathered first and then appended. A table that already holds two entries gets the first file at
// index 3. What was gathered is appended even when the listing reports failure.
bool appendFileList(Path folder, const LuaTable& list) {
    std::vector<std::string> files;
    const bool listed = GetAllFileList(folder, files);
    for (Path file : files) list.set(list.length() + 1, file);
    return listed;
}

// TextDecrypt changes its vector, but that vector is a copy of the Lua table, so the changed units
// have to be written back for the script to see them.
std::string decryptInPlace(const LuaTable& array, std::string_view key) {
    auto characters = array.as<std::vector<std::uint16_t>>();
    std::string text = TextDecrypt(characters, key);
    // Lua arrays start at 1, and the increment before use puts the first unit there.
    for (std::int32_t index = 0; const std::uint16_t character : characters) array.set(++index, character);
    return text;
}

// The names given here are what scripts write, so renaming a C++ member leaves scripts working as
// long as its string stays the same.
void bindRecords(LuaState& lua) {
    lua.bindEnum<SearchOption>("Tarvik.FileTool.SearchOption", {{"TopDirectoryOnly", SearchOption::TopDirectoryOnly},
                                                                {"AllDirectories", SearchOption::AllDirectories}});
    lua.bindEnum<Encoding>("Tarvik.FileTool.Encoding", {{"Utf8", Encoding::Utf8},
                                                        {"Utf16LittleEndian", Encoding::Utf16LittleEndian},
                                                        {"Utf16BigEndian", Encoding::Utf16BigEndian},
                                                        {"Utf32LittleEndian", Encoding::Utf32LittleEndian},
                                                        {"Utf32BigEndian", Encoding::Utf32BigEndian}});
    lua.bindClass<Failure>("Tarvik.FileTool.Failure")
        .field("Message", &Failure::Message)
        .field("FullText", &Failure::FullText);
    // Constructing one from a script reads the file's size at that moment; both fields stay
    // writable afterwards.
    lua.bindClass<FileInfoEx>("Tarvik.FileTool.FileInfoEx")
        .constructor<std::string>()
        .field("fileName", &FileInfoEx::fileName)
        .field("fileSize", &FileInfoEx::fileSize)
        .method("CompareTo", &FileInfoEx::CompareTo);
    // A PathInfo is a snapshot, so scripts may read its fields but not assign them.
    lua.bindClass<PathInfo>("Tarvik.FileTool.PathInfo")
        .readOnlyField("name", &PathInfo::name)
        .readOnlyField("fullPath", &PathInfo::fullPath)
        .readOnlyField("exists", &PathInfo::exists)
        .readOnlyField("size", &PathInfo::size);
}

}  // namespace

void bindFiles(LuaState& lua) {
    // DeleteFile is bound twice under one name, for a single path and for a list of paths, and
    // overloadOf picks the C++ overload each time. Functions that may throw, such as
    // DecompressedBytes, are bound without a catch of their own.
    lua.bindTable("Tarvik.FileTool")
        .staticField("LastException", &LastException)
        .function("GetLastException_Message", &GetLastException_Message)
        .function("GetLastException", &GetLastException)
        .function("IsDirectoryExits", &IsDirectoryExits)
        .function("IsFileExists", &IsFileExists)
        .function("IsAbsolutePath", &IsAbsolutePath)
        .function("AdjustPath", &AdjustPath)
        .function("GetFileSize", &GetFileSize)
        .function("GetFileInfo", &GetFileInfo)
        .function("GetParentDirectoryInfo", &GetParentDirectoryInfo)
        .function("GetAllFileInfoEx", &GetAllFileInfoEx)
        .function("GetAllFileList", &appendFileList)
        .function("CreateDirectory", &CreateDirectory)
        .function("CreateFileDirectory", &CreateFileDirectory)
        .function("DeleteFile", overloadOf<Path>(&DeleteFile))
        .function("DeleteFile", overloadOf<const std::vector<std::string>&>(&DeleteFile))
        .function("DeleteAndCreateFile", &DeleteAndCreateFile)
        .function("DeleteDirectory", &DeleteDirectory)
        .function("PurgeDirectory", &PurgeDirectory)
        .function("CopyFile", &CopyFile)
        .function("CopyFolder", &CopyFolder)
        .function("MoveFile", &MoveFile)
        .function("MoveFolder", &MoveFolder)
        .function("GetUTF8String", &unlessAbsent<GetUTF8String>)
        .function("ReadBytesFromFile", &readBytes)
        .function("RreadAllText", &decodedAs<RreadAllText>)
        .function("ReadAllLines", &decodedAs<ReadAllLines>)
        .function("WriteBytesToFile", &WriteBytesToFile)
        .function("WriteTextToFile", &WriteTextToFile)
        .function("TextEncrypt", &TextEncrypt)
        .function("TextDecrypt", &decryptInPlace)
        .function("CompressedBytes", &unlessAbsent<CompressedBytes>)
        .function("DecompressedBytes", &unlessAbsent<DecompressedBytes>)
        .function("SaveCompressedBytes", &SaveCompressedBytes)
        .function("LoadCompressedBytes", &LoadCompressedBytes)
        .function("DecompressedBytesAndSave", &DecompressedBytesAndSave)
        .function("CreateZipFile", &CreateZipFile);
    bindRecords(lua);
}

}  // namespace Tarvik
