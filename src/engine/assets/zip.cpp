/*
 * Reads and writes zip archives through libzip, whose handles sit in smart pointers so that errors
 * release them too. An archive opens over bytes that it holds or over a file on disk, and its
 * readers take one lock, since they share a single libzip handle. Entries and newly written
 * archives are both read out block by block through `readAll`. Writing adds entries to an archive
 * over a memory source, closes it, and then reads the result back from that source.
 */
#include "engine/assets/zip.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr zip_uint32_t kDeflateLevel = 9;
// A DOS date keeps the years since 1980 from bit 9 up, the month from bit 5 and the day below: 0,
// 1 and 1 give 33.
constexpr zip_uint16_t kFirstOfJanuary1980 = (1 << 5) | 1;
constexpr std::size_t kBlockSize = 32 * 1024;

// libzip writes nothing at all for an archive without entries.
constexpr std::array<char, 22> kEmptyArchive = {'P', 'K', 5, 6};

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

// The source only points at `bytes` and does not free them, so the string must stay alive and
// unchanged while the source is in use.
Source sourceOf(const std::string& bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Source sourceOfFile(const std::string& path) {
    Source source(zip_source_file_create(path.c_str(), 0, -1, nullptr), zip_source_free);
    if (!source) throw Error("cannot open {}", path);
    return source;
}

Archive open(const Source& source, int flags, const std::string& label) {
    zip_error_t error;
    zip_error_init(&error);
    // The deleter discards instead of closing, so an archive abandoned by an exception is never
    // written out.
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // Copied before `zip_error_fini`, which may free the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw Error("{}: {}", label, reason);
    zip_source_keep(source.get());  // the archive has taken one reference for itself
    return archive;
}

// Sizes in a header may lie, so memory grows only with what really comes out, and never past `limit`: reading one
// byte beyond it shows that there is more.
template <class Read>
bool readAll(std::string& bytes, std::span<char> block, Read read,
             std::size_t limit = std::numeric_limits<std::size_t>::max() - 1) {
    // Zero to begin with, so that a loop that never runs counts as success; only a negative count
    // from `read` is a failure.
    zip_int64_t count = 0;
    // With nothing read yet and a limit of 10, it asks for at most 11 bytes. Getting 11 ends the
    // loop with the size past the limit, which the caller can test. The default limit is one below
    // the maximum so that `limit + 1` cannot wrap to zero.
    while (bytes.size() <= limit && (count = read(block.data(), std::min(block.size(), limit + 1 - bytes.size()))) > 0)
        bytes.append(block.data(), static_cast<std::size_t>(count));
    return count >= 0;
}

// libzip reads the entry's bytes only when the archive is closed, so `entry` must outlive that
// call.
void add(zip_t* archive, const ZipEntry& entry, std::optional<std::time_t> date) {
    const Source source = sourceOf(entry.bytes);
    const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_GUESS);
    if (added < 0) throw Error("cannot pack {}: {}", entry.name, zip_strerror(archive));
    // A successful add hands our reference to the archive, so one more is taken for `source` to
    // free. After a failed add the reference is still ours, which is why the check comes first.
    zip_source_keep(source.get());

    const auto index = static_cast<zip_uint64_t>(added);
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kDeflateLevel);
    if (date)
        zip_file_set_mtime(archive, index, *date, 0);
    else
        zip_file_set_dostime(archive, index, 0, kFirstOfJanuary1980, 0);
}

}  // namespace

// Members are initialised in the order of their declaration: the bytes and the label must be in
// place before the archive opens over them, and they outlive it on destruction.
ZipArchive::ZipArchive(std::string bytes, std::string label)
    : bytes_(std::move(bytes)), label_(std::move(label)), archive_(open(sourceOf(bytes_), ZIP_RDONLY, label_)) {}

ZipArchive::ZipArchive(std::string path)
    : label_(std::move(path)), archive_(open(sourceOfFile(label_), ZIP_RDONLY, label_)) {}

std::vector<std::string> ZipArchive::entryNames() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive_.get(), 0));
    for (zip_uint64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(archive_.get(), i, 0)) names.emplace_back(name);
    return names;
}

std::optional<ZipEntryInfo> ZipArchive::findIgnoringCase(const std::string& entryName) const {
    const std::lock_guard lock(mutex_);
    zip_stat_t found;
    for (const zip_flags_t comparison : {0u, ZIP_FL_NOCASE})  // the exact name goes first, and is found faster
        if (zip_stat(archive_.get(), entryName.c_str(), comparison, &found) == 0)
            return ZipEntryInfo{found.name, found.size, found.comp_size};
    return std::nullopt;
}

std::string ZipArchive::read(const std::string& entryName) const {
    std::array<char, kBlockSize> block;
    std::string bytes;
    append(entryName, block, bytes);
    return bytes;
}

void ZipArchive::append(const std::string& entryName, std::span<char> block, std::string& bytes) const {
    // Declared before `file`, so the entry is closed while the lock is still held.
    const std::lock_guard lock(mutex_);
    const auto close = [](zip_file_t* opened) { zip_fclose(opened); };
    const std::unique_ptr<zip_file_t, decltype(close)> file(zip_fopen(archive_.get(), entryName.c_str(), 0), close);
    zip_stat_t stated;
    if (!file || zip_stat(archive_.get(), entryName.c_str(), 0, &stated) != 0 || !(stated.valid & ZIP_STAT_SIZE))
        throw Error("{}: cannot read {}: {}", label_, entryName, zip_strerror(archive_.get()));
    // Checked before anything is unpacked, so a huge claim costs no memory.
    if (stated.size > kLargestEntryBytes)
        throw Error("{}: {} claims {} bytes, and an entry may hold at most {}", label_, entryName, stated.size,
                    kLargestEntryBytes);

    // Counts what the caller already had: 100 bytes there and an entry claiming 50 make a limit of
    // 150, and a 151st byte proves the claim false.
    const std::size_t limit = bytes.size() + static_cast<std::size_t>(stated.size);
    if (!readAll(bytes, block, [&](char* to, std::size_t size) { return zip_fread(file.get(), to, size); }, limit))
        throw Error("{}: cannot read {}: {}", label_, entryName, zip_file_strerror(file.get()));
    if (bytes.size() > limit)
        throw Error("{}: {} unpacks to more than the {} bytes that it claims", label_, entryName, stated.size);
}

std::string makeZip(const std::vector<ZipEntry>& entries, std::optional<std::time_t> date) {
    if (entries.empty()) return {kEmptyArchive.data(), kEmptyArchive.size()};

    const std::string nothing;
    const Source output = sourceOf(nothing);
    Archive archive = open(output, ZIP_TRUNCATE, "new archive");
    for (const ZipEntry& entry : entries) add(archive.get(), entry, date);
    // A failed close leaves the archive allocated, so its message can still be read and its
    // deleter still has to run.
    if (zip_close(archive.get()) != 0) throw Error("cannot pack an archive: {}", zip_strerror(archive.get()));
    std::ignore = archive.release();  // closing has freed it

    std::string bytes;
    std::array<char, kBlockSize> block;
    const bool whole = zip_source_open(output.get()) == 0 && readAll(bytes, block, [&](char* to, std::size_t size) {
                           return zip_source_read(output.get(), to, size);
                       });
    zip_source_close(output.get());
    if (!whole) throw Error("cannot pack an archive: {}", zip_error_strerror(zip_source_error(output.get())));
    return bytes;
}

}  // namespace Engine
