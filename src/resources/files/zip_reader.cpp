#include "resources/files/zip_reader.h"

#include "engine/core/log.h"
#include "resources/files/file_tool.h"

namespace Tarvik {
namespace {

constexpr std::size_t kBufferBytes = 2048;

std::optional<std::string> textOf(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    // The decoder drops one leading mark; given one to drop, it leaves the entry's own.
    return FileTool::GetUTF8String(std::string(FileTool::bomBuffer) + *bytes);
}

}  // namespace

void ZipReader::Open(const std::string& path) {
    Close();
    zipFile = std::make_unique<ZipArchive>(path);
}

void ZipReader::Close() {
    zipFile.reset();
    std::vector<char>().swap(readBuffer);
    std::string().swap(decompressStream);
}

std::optional<ZipEntryInfo> ZipReader::GetFileEntry(const std::string& name) const {
    return zipFile ? zipFile->findIgnoringCase(name) : std::nullopt;
}

std::optional<std::string> ZipReader::ReadFileToByteArray(const std::string& name) {
    const auto entry = GetFileEntry(name);
    if (!entry) {
        Log::error("--->ReadFileToByteArray error entry not found");
        return std::nullopt;
    }
    std::string& memory = GetDecompressMemory();
    zipFile->append(entry->name, GetBuffer(), memory);
    return memory;
}

std::optional<std::string> ZipReader::ReadFileToString(const std::string& name) {
    return textOf(ReadFileToByteArray(name));
}

std::span<char> ZipReader::GetBuffer() {
    readBuffer.resize(kBufferBytes);
    return readBuffer;
}

std::string& ZipReader::GetDecompressMemory() {
    decompressStream.clear();
    return decompressStream;
}

WWWZip::WWWZip(ZipReader* reader, const std::string& name) {
    if (!reader || !reader->Opened())
        terror = "zipfile not loaded";
    else if (const auto entry = reader->GetFileEntry(name))
        reader->GetZipFile()->append(entry->name, reader->GetBuffer(), filedata.emplace());
    else
        terror = "entry not found";
}

std::optional<std::string> WWWZip::text() const {
    return textOf(filedata);
}

void WWWZip::Dispose() {
    filedata.reset();
    terror.reset();
}

}  // namespace Tarvik
