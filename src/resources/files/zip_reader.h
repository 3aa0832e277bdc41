/// Reads single entries of a zip archive on the disk. Entry names are compared without regard to case.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/zip.h"
#include "engine/scene/operation.h"
#include "framework/prelude.h"

namespace Tarvik {

/// A missing or damaged archive is an exception.
class ZipReader {
public:
    explicit ZipReader(const std::string& path) { Open(path); }

    void Open(const std::string& path);
    void Close();
    bool Opened() const { return zipFile != nullptr; }
    const ZipArchive* GetZipFile() const { return zipFile.get(); }

    bool Exists(const std::string& name) const { return GetFileEntry(name).has_value(); }
    std::optional<ZipEntryInfo> GetFileEntry(const std::string& name) const;

    /// Nothing, and an error in the log, when there is no such entry.
    std::optional<std::string> ReadFileToByteArray(const std::string& name);
    /// A byte-order mark stays in the text.
    std::optional<std::string> ReadFileToString(const std::string& name);

    /// The block through which entries are copied.
    std::span<char> GetBuffer();
    /// The memory in which a read gathers its entry, emptied.
    std::string& GetDecompressMemory();

private:
    std::unique_ptr<ZipArchive> zipFile;
    std::vector<char> readBuffer;
    std::string decompressStream;
};

/// The read of one entry in the shape of a download. It is over once constructed, so yielding it costs no frame.
class WWWZip final : public Operation {
public:
    WWWZip(ZipReader* reader, const std::string& name);

    bool isDone() const override { return true; }
    bool keepWaiting() const { return !isDone(); }

    const std::optional<std::string>& bytes() const { return filedata; }
    std::optional<std::string> text() const;
    const std::optional<std::string>& error() const { return terror; }

    void Dispose();

private:
    std::optional<std::string> terror;
    std::optional<std::string> filedata;
};

}  // namespace Tarvik
