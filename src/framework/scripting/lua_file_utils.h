/// Hands the interpreter the bytes of a script: from plain files in debug and file mode, otherwise from the Lua
/// bundles.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Whether scripts come from bundles.
bool isLuaBundleMode();

/// "lua64/" or "lua32/".
const char* luaPlatformFolder();

class LuaFileUtils {
public:
    virtual ~LuaFileUtils() = default;

    /// The shared loader; a plain one is made when there is none.
    static std::shared_ptr<LuaFileUtils> Instance();

    /// A new loader, which becomes the shared one.
    template <class Loader>
    static std::shared_ptr<Loader> create() {
        auto loader = std::make_shared<Loader>();
        instance() = loader;
        return loader;
    }

    /// In a pattern, "?" stands for the module's path. The last pattern is tried first.
    bool AddSearchPath(const std::string& pattern, bool front = false);
    bool RemoveSearchPath(const std::string& pattern);
    /// Appends the pattern for the scripts of a folder, whose path must be absolute.
    void addSearchFolder(const std::string& folder);

    void AddSearchBundle(const std::string& name, Bundle& bundle);
    void RemoveSearchBundle(const std::string& name);
    void ClearAllLuaBundles();
    /// Scripts are found by their bare file name; of two with one name, the one analysed last wins.
    void AnalysisAssetNames(const Bundle& bundle);

    std::optional<std::string> FindFile(const std::string& fileName) const;
    std::optional<std::string> GetFileRealAssetName(const std::string& fileName, const Bundle* bundle);

    virtual void Dispose();
    virtual std::optional<std::string> ReadFile(const std::string& fileName);
    /// The places that were tried.
    virtual std::string FindFileError(const std::string& fileName) const;

    std::map<std::string, Ref<Bundle>> zipMap;

private:
    static std::shared_ptr<LuaFileUtils>& instance();

    std::optional<std::string> ReadZipFile(const std::string& fileName);
    Bundle* GetAssetBundleWithAssetName(const std::string& assetPath, bool isEngine);

    std::vector<std::string> searchPaths;
    std::map<std::string, std::string, std::less<>> m_AllAssetNameDict;
};

/// A loader of the game's own, for which the interpreter adds no default folder.
class LuaLoader final : public LuaFileUtils {};

}  // namespace Tarvik
