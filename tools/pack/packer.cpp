/*
 * Gathers a content folder's files in memory, checks them, and writes them out as a package that
 * can replace an earlier one in the same folder. Planners sort assets and scripts into bundles,
 * and Package collects the resulting bytes by path, along with a list of names, digests and sizes.
 * Faults pile up in one shared object and are thrown together before the output folder is touched.
 * Writing then relies on a journal, draft files and a fixed order of steps, so that a later run
 * can clean up after one that broke off.
 */
#include "pack/packer.h"

#include <algorithm>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle_file.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/package_layout.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/md5.h"
#include "engine/core/text.h"
#include "engine/scene/data_node.h"
#include "framework/config/app_const.h"
#include "framework/launch/data_folder.h"
#include "pack/script_bundles.h"

namespace Tarvik::Pack {
namespace {

namespace fs = std::filesystem;
using namespace PackageLayout;

constexpr std::string_view kLooseFolder = "files/";
constexpr std::string_view kDevelopmentFolder = "Tarvik/Lua/";
// What a pack under way may leave in the folder. Hidden, so that no file of the content can take its place.
constexpr const char* kJournal = ".pemarin-pack";
constexpr std::string_view kDraftEnding = ".packing";

// The option wins over the version file. With neither, the empty text fails isVersion and the
// fault names the file. A faulty version is still returned, so the caller must check the faults
// before using it.
std::string readVersion(const fs::path& content, const Options& options, Faults& faults) {
    const fs::path file = content / AppConst::VersionFileName;
    std::string version = options.version;
    if (version.empty() && Files::isFile(file)) version = trimmed(withoutByteOrderMark(Files::read(file)));
    if (!isVersion(version))
        faults.add("{}: {}", options.version.empty() ? AppConst::VersionFileName : "--version", versionFault(version));
    return version;
}

std::string bundleBytes(const std::string& name, const FileSet& files) {
    std::vector<ZipEntry> entries;
    for (const auto& [path, bytes] : files) entries.push_back({path, bytes});
    return BundleFile::pack(name, std::move(entries));
}

std::string manifestBytes(const BundlePlans& plans) {
    auto bundles = nlohmann::ordered_json::array();
    for (const auto& [name, plan] : plans) bundles.push_back({{"name", name}, {"dependencies", plan.dependencies}});
    const std::string text = nlohmann::ordered_json{{"bundles", bundles}}.dump(1) + '\n';
    return bundleBytes(AppConst::AssetDir,
                       {{std::string(BundleManifest::kAssetName) + BundleManifest::kExtension, text}});
}

// Appends to the whole name, so "a/b.json" becomes "a/b.json.packing". The draft thus lies beside
// its file, and the rename in write stays within one folder.
fs::path draftOf(const fs::path& file) {
    return file.native() + std::string(kDraftEnding);
}

/// Every package lists its manifest bundle, which a folder of somebody's own files is unlikely to.
bool isEarlierPackage(const fs::path& out) {
    const fs::path list = out / AppConst::FilesName;
    if (!Files::isFile(list)) return false;
    // The name is what precedes the first bar. A line without a bar counts whole, because find
    // then returns npos.
    const auto namesManifest = [](std::string_view line) {
        return line.substr(0, line.find('|')) == AppConst::AssetDir;
    };
    return std::ranges::any_of(split(Files::read(list), '\n'), namesManifest);
}

/// The files of a package, gathered before any is written.
class Package {
public:
    explicit Package(Faults& faults) : faults_(faults) {}

    // On a duplicate path the first file stays and a fault is recorded, so the faults must be
    // checked before writeTo.
    void add(const std::string& path, std::string bytes) {
        if (!files_.emplace(path, std::move(bytes)).second) faults_.add("two files would be the package's {}", path);
    }

    /// A file that the hot update can replace. The digest also serves as its content code.
    void addListed(const std::string& path, std::string bytes) {
        // Three bytes at "a.bin" give "a.bin|<md5>|3|<md5>". The line must be made before add
        // moves the bytes away.
        list_ += fmt::format("{0}|{1}|{2}|{1}\n", path, md5Of(bytes), bytes.size());
        add(path, std::move(bytes));
    }

    // Call this after the last addListed. writeTo writes list_ itself; this entry reserves the
    // path against duplicates, puts it in the journal and keeps the list from being removed as
    // stale.
    void addFileList() { add(AppConst::FilesName, list_); }

    void writeTo(const fs::path& out) const {
        checkWritable(out);
        const std::set<std::string> earlier = earlierFiles(out);

        // Before anything else changes, the journal names every file that this pack or an earlier one may leave
        // here, and it is removed last: a pack that is killed halfway leaves nothing that the next one does not know.
        std::set<std::string> claimed = earlier;
        for (const auto& [path, bytes] : files_) claimed.insert(path);
        write(out / kJournal, fmt::format("{}\n", fmt::join(claimed, "\n")));
        // A run that broke off may have left a draft of any file its journal names.
        for (const std::string& path : earlier) remove(out, draftOf(path));
        // The journal does not name its own draft, and write returns early when the journal is
        // unchanged, so a leftover draft would otherwise stay.
        remove(out, draftOf(kJournal));

        for (const auto& [path, bytes] : files_)
            if (path != AppConst::FilesName) write(out / path, bytes);
        // The list comes last, so that a folder that is being served never lists a file it does not have yet.
        write(out / AppConst::FilesName, list_);
        // Stale files go only after the new list is in place, since the old list may still name
        // them.
        for (const std::string& path : earlier)
            if (!files_.contains(path)) remove(out, path);
        fs::remove(out / kJournal);
    }

private:
    /// Makes the journal, empty, unless an unfinished pack has left one.
    static void checkWritable(const fs::path& out) {
        if (const std::error_code failure = Files::writeFailure(out.native(), kJournal))
            throw Error("the output folder {} cannot be written: {}", out.native(), failure.message());
    }

    static void write(const fs::path& file, const std::string& bytes) {
        // An unchanged file is not rewritten. Otherwise the draft is completed first and then
        // renamed over the old file, so the final name never holds half-written bytes.
        if (Files::isFile(file) && Files::read(file) == bytes) return;
        fs::create_directories(file.parent_path());
        const fs::path draft = draftOf(file);
        Files::write(draft, bytes);
        fs::rename(draft, file);
    }

    /// Also the folders that it leaves empty, up to the package's.
    static void remove(const fs::path& out, const fs::path& path) {
        // symlink_status does not follow links, so a link to a folder is removed as a link, while
        // a real folder is left alone. If nothing was removed, the parents are not touched either.
        if (fs::is_directory(fs::symlink_status(out / path)) || !fs::remove(out / path)) return;
        // After "a/b/c.txt" this tries "a/b", then "a", and ends at the empty path, which keeps
        // the package folder itself. That needs a path relative to `out`.
        for (fs::path folder = path.parent_path(); !folder.empty() && fs::is_empty(out / folder);
             folder = folder.parent_path())
            fs::remove(out / folder);
    }

    /// What earlier runs have put into the folder, finished or not.
    static std::set<std::string> earlierFiles(const fs::path& out) {
        std::set<std::string> paths;
        const auto take = [&](std::string_view name) {
            const fs::path path = fs::path(name).lexically_normal();
            // These names are later deleted, so ones that lead out of the folder are dropped:
            // "a/../b" becomes "b", but "a/../../b" becomes "../b" and is refused. Empty lines
            // have no file name. The journal is left out because the clean-up would otherwise
            // delete it too early.
            if (path.is_relative() && path.has_filename() && path != "." && *path.begin() != ".." && path != kJournal)
                paths.insert(path.generic_string());
        };
        const std::string journal = Files::read(out / kJournal);
        for (const std::string_view line : split(journal, '\n')) take(line);
        if (!isEarlierPackage(out)) return paths;

        // The built-in bundle, the settings and the development scripts are never in the list, so
        // they are claimed separately. The version file and the list need no claim, as each pack
        // writes them anew.
        for (const char* own : {kBuiltInBundle, kSettingsFile}) take(own);
        const std::string list = Files::read(out / AppConst::FilesName);
        for (const std::string_view line : split(list, '\n')) take(line.substr(0, line.find('|')));
        Faults ignored;
        // Whatever readFolder finds here counts as the packer's own, so a script added by hand is
        // removed unless the new package has the same path. Faults in old output do not concern
        // the new pack.
        for (const auto& [path, bytes] : readFolder(out, kDevelopmentFolder, ignored)) take(path);
        return paths;
    }

    Faults& faults_;
    FileSet files_;
    std::string list_;
};

// The settings are optional. A parse error becomes a fault instead of ending the run, so that it
// is reported together with the others.
void addSettings(Package& package, const fs::path& content, Faults& faults) {
    if (!Files::isFile(content / kSettingsFile)) return;
    std::string bytes = Files::read(content / kSettingsFile);
    try {
        if (!DataNode::parse(bytes, kSettingsFile).isObject()) faults.add("{}: not a JSON object", kSettingsFile);
    } catch (const Error& error) {
        faults.add("{}", error.what());
    }
    package.add(kSettingsFile, std::move(bytes));
}

// Compares text only, so both paths must already be canonical. "/a/b/c" within "/a/b" gives "c",
// while "/a/x" gives "../x" and fails. Equal paths give "." and count as within.
bool liesWithin(const fs::path& inner, const fs::path& outer) {
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

/// Packing removes what an earlier package held, so it writes only where nothing else can be lost.
void checkFolders(const fs::path& content, const fs::path& out) {
    if (!fs::exists(content)) throw Error("the content folder {} does not exist", content.native());
    if (!fs::is_directory(content)) throw Error("the content folder {} is no folder", content.native());
    const fs::path contentFolder = fs::canonical(content);
    // The output folder need not exist yet, which canonical would reject. It is made absolute
    // first, because a relative path with no existing part would stay relative and could not be
    // compared.
    const fs::path outFolder = fs::weakly_canonical(fs::absolute(out));
    if (liesWithin(outFolder, contentFolder))
        throw Error("the package {} cannot lie in its content folder", out.native());
    if (liesWithin(contentFolder, outFolder))
        throw Error("the output folder {} holds the content folder {}", out.native(), content.native());
    // The journal alone is enough, because a first pack that broke off may not have written its
    // list yet.
    if (fs::is_directory(out) && !fs::is_empty(out) && !isEarlierPackage(out) && !Files::isFile(out / kJournal))
        throw Error("the output folder {} is neither empty nor an earlier package, whose {} lists {}", out.native(),
                    AppConst::FilesName, AppConst::AssetDir);
}

void addLooseFiles(Package& package, const FileSet& looseFiles, Faults& faults) {
    for (const auto& [path, bytes] : looseFiles) {
        // "files/a/b.txt" is packed as "a/b.txt", at the package's root, where it can clash with a
        // bundle; add reports that.
        std::string name = path.substr(kLooseFolder.size());
        if (DataFolder::isOwnFile(name))
            faults.add("{} would be the package's {}, which an update never installs", path, name);
        else
            package.addListed(std::move(name), bytes);
    }
}

}  // namespace

bool isVersion(std::string_view text) {
    const auto isNumber = [](std::string_view part) {
        // The digit test refuses signs, as in "1.-2". An empty part passes it, so that case, like
        // the 32-bit range, is left to parseNumber.
        return part.find_first_not_of("0123456789") == part.npos && parseNumber<std::int32_t>(part);
    };
    // The check for empty text is needed because all_of is true when there are no parts.
    return !text.empty() && std::ranges::all_of(split(text, '.'), isNumber);
}

std::string versionFault(std::string_view text) {
    return fmt::format("the version must be numbers separated by points, not '{}'", text);
}

void pack(const fs::path& content, const fs::path& out, const Options& options) {
    checkFolders(content, out);

    Faults faults;
    const std::string version = readVersion(content, options, faults);
    const FileSet builtIn = readFolder(content, kBuiltInFolder, faults);
    const FileSet scripts = readFolder(content, kScriptFolder, faults);
    const FileSet looseFiles = readFolder(content, kLooseFolder, faults);
    BundlePlans plans = planAssetBundles(readFolder(content, kAssetsFolder, faults), builtIn, faults);
    plans.merge(planScriptBundles(scripts, options.splitLua, faults));

    Package package(faults);
    addSettings(package, content, faults);
    // Stops before any bundle is built from faulty content. The second check, after the package is
    // filled, catches clashing paths and refused loose files.
    faults.throwIfAny();

    package.add(AppConst::VersionFileName, version);
    if (!builtIn.empty()) package.add(kBuiltInBundle, bundleBytes(kBuiltInBundle, builtIn));
    // "lua/x/Y.lua" is also copied unbundled to "Tarvik/Lua/x/Y.lua", keeping its case, whereas
    // the bundles use lower-case names.
    for (const auto& [path, bytes] : scripts)
        package.add(std::string(kDevelopmentFolder) + path.substr(kScriptFolder.size()), bytes);
    package.addListed(AppConst::AssetDir, manifestBytes(plans));
    for (const auto& [name, plan] : plans) package.addListed(name, bundleBytes(name, plan.files));
    addLooseFiles(package, looseFiles, faults);
    package.addFileList();
    faults.throwIfAny();

    package.writeTo(out);
}

}  // namespace Tarvik::Pack
