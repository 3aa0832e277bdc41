#include "resources/files/un7zip.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "framework/prelude.h"
#include "resources/files/relative_path.h"
#include "resources/files/seven_zip_header.h"

namespace Tarvik::Un7zip {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBlockBytes = 256 * 1024;

/// libarchive hands out names in the encoding of the thread's locale, and loses those that it cannot spell.
class Utf8Locale {
public:
    Utf8Locale() = default;
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;
    ~Utf8Locale() {
        uselocale(previous_);
        if (own_) freelocale(own_);
    }

private:
    locale_t own_ = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    locale_t previous_ = uselocale(own_);
};

/// One pass through an archive's entries.
class Reader {
public:
    struct Entry {
        std::string name;
        bool isFolder;
        std::int64_t size;  // as the archive claims it
    };

    explicit Reader(const char* path) {
        requireModestHeader(path);
        if (!archive_) throw std::bad_alloc();
        archive_read_support_format_7zip(archive_.get());
        if (archive_read_open_filename(archive_.get(), path, kBlockBytes) != ARCHIVE_OK) fail();
    }

    /// Nothing after the last. Throws for an entry that is not safe to write.
    std::optional<Entry> next() {
        archive_entry* header = nullptr;
        const int status = archive_read_next_header(archive_.get(), &header);
        if (status == ARCHIVE_EOF) return std::nullopt;
        if (status != ARCHIVE_OK) fail();

        const char* stored = archive_entry_pathname(header);
        const std::string name = replaced(stored ? stored : "", "\\", "/");
        const auto type = archive_entry_filetype(header);
        if (!staysInItsFolder(name)) throw Error("the entry '{}' leads out of the folder", name);
        if (type != AE_IFREG && type != AE_IFDIR) throw Error("the entry '{}' is neither a file nor a folder", name);
        return Entry{name, type == AE_IFDIR, archive_entry_size_is_set(header) ? archive_entry_size(header) : 0};
    }

    /// Writes the current entry. A damaged one leaves the file as it was, and so does one that would take the
    /// archive past what it may write.
    void saveAs(const fs::path& file) {
        const std::string draft = file.native() + ".extracting";
        const ScopeExit dropDraft([&draft] {
            std::error_code ignored;
            fs::remove(draft, ignored);
        });
        fs::create_directories(file.parent_path());
        Files::write(draft, {});
        while (const la_ssize_t count = archive_read_data(archive_.get(), block_.data(), block_.size())) {
            if (count < 0) fail();
            written_ += count;
            if (written_ > kLargestExtractedBytes) throw tooLarge(written_);
            Files::write(draft, {block_.data(), static_cast<std::size_t>(count)}, Files::WriteMode::Append);
        }
        fs::rename(draft, file);
    }

    static Error tooLarge(std::int64_t bytes) {
        return Error("the archive unpacks to {} bytes or more, and may write at most {}", bytes,
                     kLargestExtractedBytes);
    }

private:
    [[noreturn]] void fail() const {
        const char* reason = archive_error_string(archive_.get());
        throw Error(reason ? reason : "the archive is damaged");
    }

    Utf8Locale locale_;
    std::unique_ptr<archive, int (*)(archive*)> archive_{archive_read_new(), &archive_read_free};
    std::string block_ = std::string(kBlockBytes, '\0');
    std::int64_t written_ = 0;
};

/// Refuses an archive whose entries claim more than it may write, before anything is written.
std::int32_t countFiles(const char* archivePath) {
    Reader reader(archivePath);
    std::int32_t files = 0;
    std::int64_t claimed = 0;
    while (const auto entry = reader.next()) {
        files += entry->isFolder ? 0 : 1;
        // A claim past the limit counts as just past it, so that a hostile size cannot make the sum wrap around.
        claimed += std::clamp<std::int64_t>(entry->size, 0, kLargestExtractedBytes + 1);
        if (claimed > kLargestExtractedBytes) throw Reader::tooLarge(claimed);
    }
    return files;
}

}  // namespace

std::int32_t extract7z(const char* archivePath, const char* folder, std::int32_t* progress, std::int32_t* totalFiles) {
    const std::atomic_ref written(*progress);
    const std::atomic_ref total(*totalFiles);
    written = total = 0;
    try {
        total = countFiles(archivePath);
        Reader reader(archivePath);
        while (const auto entry = reader.next()) {
            const fs::path place = fs::path(folder) / entry->name;
            if (entry->isFolder) {
                fs::create_directories(place);
                continue;
            }
            reader.saveAs(place);
            ++written;
        }
        return kExtracted;
    } catch (const std::exception& error) {
        Log::error(fmt::format("cannot extract {}: {}", archivePath, error.what()));
        return kFailed;
    }
}

std::int32_t doExtract7z(const std::string& archivePath, const std::string& folder, std::span<std::int32_t> progress,
                         std::span<std::int32_t> totalFiles) {
    return extract7z(archivePath.c_str(), folder.c_str(), &elementAt(progress, 0, "progress counter"),
                     &elementAt(totalFiles, 0, "file counter"));
}

}  // namespace Tarvik::Un7zip
