// The names that shipped scripts rely on. A member may be added to the bindings freely, but none of these may go.
#include <gmock/gmock.h>

#include <span>

#include "framework/logging/game_logger.h"
#include "support/running_scripts.h"

namespace Testing {
namespace {

/// Each list is names separated by blanks.
struct Exposed {
    // A Lua expression, not a plain identifier: the probe evaluates it after return, so dots reach
    // into tables, as in EmojiText.VoidOnHrefClick. Rows may share a name and are then checked
    // separately, as the four for Tarvik.Util are. Without an instance expression the same text
    // also serves as the constructor call or as the component's type name. The lists below default
    // to an empty string and not to null, because the probe runs gmatch over them and joins fields
    // with readOnly.
    const char* name;
    bool constructible = false;
    const char* functions = "";  // called with a dot
    const char* methods = "";    // called with a colon
    const char* statics = "";    // read and assigned
    const char* constants = "";  // only read
    const char* fields = "";     // of an instance: read and assigned
    const char* readOnly = "";
    const char* instance = "";  // a Lua expression; by default the class is constructed or added as a component
};

// A row that lists fields or readOnly needs a living object. Tarvik.LuaManager and LuaFileUtils
// name the ones already in use, WriteLogData takes the first entry of the log queue, which the
// test has to fill beforehand, and Tarvik.TimeInfo is built by calling the class without
// arguments. GameLogger, ProjectManager, Tarvik.TimerManager and MonoActor give neither an
// expression nor a constructor, so each is added as a component to a new scene object that was
// switched off first.
constexpr Exposed kStartUp[] = {
    {.name = "ProjectManager",
     .functions = "GetTrans GetTrans_ReStartReset GetTrans_ReLoginReset",
     .methods = "Relogin Restart GetServerConfig IsZipMode IsAudit IsBit64 IsEdit",
     .statics = "m_RunState",
     .constants = "Instance",
     .fields = "content_text title_text leftBtn_text rightBtn_text"},
    {.name = "RunState", .constants = "RunState_None RunState_Start RunState_Run RunState_ReLogin RunState_ReStart"},
    {.name = "Tarvik.LuaHelper",
     .functions = "GetLoggerManager GetResManager GetNetManager GetSoundManager GetParticleManager "
                  "GetObjectPoolManager GetGameManager GetLuaManager GetPlatformBridgeManager GetGameObjectManager "
                  "GetType OnCallLuaFunc OnJsonCallFunc"},
    {.name = "Tarvik.AppConst",
     .statics = "DebugMode LogNetMessage IsShowLogger DomainAddress WebUrl LuaBundleMode EditTestUpdate UpdateUrl "
                "CheckLuaFileChange UpdateUrlList AutoLogin UpdateMode ShowErrMsgBox Language TranslateMode "
                "SocketPort SocketAddress GameVersionCode UpdateThreadNum SendNumLimit_Sec SendNumLimit_Min "
                "MultiDataDir MultiAssetsDir XORKey PowerSaveMode TestNoZip TestForceUpdate TestLog TestDebugVer "
                "PrintFrameSpace DebugMode_ZQV TestLowres",
     .constants = "OssWebUrl AppName AppPrefix ExtName AssetDir LanguageTxt VersionFileName VersionFileName_Update "
                  "NoUseBackupFlag LowResFlag FilesName LuaAssetBundleDir LuaTempDir LuaExtName LuaBundleDir "
                  "FrameworkRoot logPath"},
    {.name = "Tarvik.Util",
     .functions = "CallMethod OnLuaGameInitOK WaitTimeToCallback RemoveTimeCallback GetUICamera GetManagerTran "
                  "ClearMemory QuitGame CheckEnvironment IsEdit ProfilerBeginSample ProfilerEndSample ClearConsole "
                  "Log LogWarning LogError TLog TLogWarning TLogError ZQV_Log PostOssWeb PostOssWeb_StartProgress"},
    {.name = "Tarvik.Util",
     .functions = "AppContentPath SaveStrInLocal LoadStrInLocal SaveBoolInLocal LoadBoolLocal SetStringPrefs "
                  "GetStringPrefs SetIntPrefs GetIntPrefs SetBoolPrefs GetBoolPrefs DeleteKeyPrefs md5 md5file "
                  "GetTime ConverToSizeUnit Int Long Float Random Uid StringArrayTrim GetWinMacAddress "
                  "CheckRuntimeFile XORResouce",
     .constants = "DataPath DownloadPath BackupPath GarbagePath AppObbFilePath NetAvailable IsWifi"},
    {.name = "Tarvik.Util",
     .functions = "AddClick RemoveClick EventClick ToggleClick AddSuperlinkClick AddScrollRectEndDrag "
                  "AddToggleValueChange AddSliderValueChange AddInputFieldValueChange AddInputFieldEndEdit "
                  "AddInputFieldFocusActive"},
    {.name = "Tarvik.Util",
     .functions = "SetObjLayer ClearChild SetParticleSystemNotActiveSelf FindChildAndGetComponent TranSetText "
                  "TextExchange SetAnimationSpeed GetAnimationLength GetCurrentAnimatorLength GetOpenAnimationName "
                  "GetCloseAnimationName SetTransformToLocal SetTranlocalPosition SetLocalPostion MoveToPosition "
                  "TrunToRotation SetParentAndToLocal SetTranParent GetRotateRoundPos AddUICompToPanel "
                  "SetCanvasAllShaderChannels GetContentSize SetScreenOrientation CreateMaterial CombineObject "
                  "SetPlayAbleTrack"},
    {.name = "GameLogger",
     .methods = "InitLog GetAllLogList",
     .statics = "m_LogQueue m_AllLogQueue LogList",
     .readOnly = "btnString"},
    {.name = "WriteLogData",
     .methods = "Clear",
     .fields = "logType msg stackTrace time firstLog",
     .instance = "GameLogger.m_AllLogQueue[1]"},
    {.name = "Tarvik.GameManager", .methods = "GetServerConfig"},
    {.name = "Tarvik.LuaManager",
     .methods = "InitStart DoFile DoString CallFunction LuaGC GetLuaState LoadAllLuaBundles LoadLuaBundle "
                "UpdateChangeLuaFile",
     .fields = "isBundleUnload IsStart",
     .instance = "Tarvik.LuaHelper.GetLuaManager()"},
    {.name = "LuaFileUtils",
     .methods = "AddSearchPath RemoveSearchPath AddSearchBundle RemoveSearchBundle ClearAllLuaBundles "
                "AnalysisAssetNames FindFile ReadFile FindFileError GetFileRealAssetName Dispose",
     .constants = "Instance",
     .fields = "zipMap",
     .instance = "LuaFileUtils.Instance"},
    {.name = "WaitingTimeToCallbak", .methods = "AddTimerEvent RemoveTimerEvent IsEventexist", .constants = "Instance"},
    {.name = "Tarvik.TimerManager",
     .methods = "StartTimer StopTimer AddTimerEvent RemoveTimerEvent",
     .fields = "Interval"},
    {.name = "Tarvik.TimeInfo",
     .constructible = true,
     .fields = "statrTime effectByTimeScale callTime func isCall luaParams"},
    {.name = "GameObjectManager",
     .functions = "FrameUpdate_GetDestry FrameUpdate_Position BindObj UnBindObj EnableUpdatePosition Get_Position "
                  "Set_Position"},
    {.name = "MonoActor", .fields = "mSyncFsm ToPathId nowWayPoint toWayPoint"},
};

// None of these rows lists instance members, so the probe creates no pitch or train for them. For
// current only the refused assignment counts; its value is not read. The dot and colon lists are
// not interchangeable: GetPlayerId has to work without a self, while StopGame has to ask for one.
constexpr Exposed kPitch[] = {
    {.name = "SoccerPitch",
     .methods = "RandomRange RandomValue StopGame SetTimeText FlashGoal SetPlayerArrow SetControllerName SetCanvasRoot",
     .constants = "current"},
    {.name = "SoccerGameNetwork", .functions = "UpdateGameResult IsMyRound GetPlayerId"},
    {.name = "SoccerTrain",
     .methods = "RandomRange RandomValue StartTrain PauseTrain ResumeTrain StopTrain FinishTrain GetAttributeConf",
     .constants = "current"},
};

// A constructible class is also called with the junk values. Only a refusal saying that it cannot
// be constructed is a fault, so a complaint about the arguments is fine. NotiData shows that an
// instance expression goes before the constructor: its fields are tried on NotiData('name', {}),
// not on NotiData(). GameObjectPool lists no fields, so no pool is built for it.
constexpr Exposed kResources[] = {
    {.name = "Tarvik.ResourceManager",
     .methods = "GetRealAssetPath GetScenesAbname GetAssetDependencies UnloadAssetBundle UnloadAssetBundleForcely "
                "UnloadAllAssetBundles LoadSprite LoadSpriteAsync LoadAudioClip LoadTextAssets LoadVideoClip "
                "LoadPrefabAsync LoadPrefab LoadRuntimeAnimatorController LoadShader LoadTexture2DAsync "
                "GetTextureFromSprite LoadLevelSync LoadLevelAdd URLDownloadSprite GetUrlJsonData"},
    {.name = "GameObjectPool", .constructible = true, .methods = "NextAvailableObject ReturnObjectToPool"},
    {.name = "Tarvik.ObjectPoolManager", .methods = "CreatePool GetPool Get Release"},
    {.name = "UpdateView",
     .functions = "CreateView",
     .methods = "InitView SetDefaultUpdateView SetProgressState UpdateProgress UpdateDescribe UpdateGameVersionCode "
                "UpdateResVersionCode SetUpdateState",
     .statics = "Instance"},
    {.name = "Tarvik.FileTool",
     .functions = "GetLastException_Message GetLastException GetUTF8String IsDirectoryExits IsFileExists DeleteFile "
                  "DeleteAndCreateFile DeleteDirectory PurgeDirectory CreateDirectory IsAbsolutePath "
                  "GetAllFileInfoEx GetFileInfo GetFileSize WriteBytesToFile CreateFileDirectory ReadBytesFromFile "
                  "WriteTextToFile RreadAllText ReadAllLines TextEncrypt TextDecrypt CopyFile CopyFolder MoveFolder "
                  "MoveFile LoadCompressedBytes DecompressedBytes SaveCompressedBytes CompressedBytes "
                  "DecompressedBytesAndSave CreateZipFile GetParentDirectoryInfo AdjustPath GetAllFileList",
     .statics = "LastException"},
    {.name = "Tarvik.ThreadManager", .methods = "AddEvent AddEvent_CallBack PushWebClient"},
    {.name = "ThreadEvent", .constructible = true, .fields = "Key evParams callBackFunc"},
    {.name = "NotiData", .constructible = true, .fields = "evName evParam", .instance = "NotiData('name', {})"},
    {.name = "Tarvik.ReadWebFileData", .constructible = true, .methods = "Do", .readOnly = "text data"},
};

// Tarvik.ByteBuffer is built without arguments just so that Length can be tried on it, whereas
// PushManager lists no instance members and gets no instance. AddEvent is a plain function on
// Tarvik.NetworkManager but a method on Tarvik.ThreadManager, and scripts call each in its own
// way, so the two must not be brought into line with each other.
constexpr Exposed kServices[] = {
    {.name = "Tarvik.ByteBuffer",
     .constructible = true,
     .methods = "WriteByte WriteShort WriteInt WriteLong WriteFloat WriteDouble WriteString WriteBytes WriteBuffer "
                "WriteClientBytes Write WriteByteBuffer ReadByte ReadShort ReadInt ReadLong ReadFloat ReadDouble "
                "ReadString ReadBytes ReadBuffer ConvertString ToBytes Flush Rewind RewindRead RewindWrite Close",
     .readOnly = "Length"},
    {.name = "Tarvik.NetworkManager",
     .functions = "AddEvent",
     .methods = "Unload CallMethod PauseEvent OnReceiveServerMsg IsNoConnect SendConnect CloseConnect SendMessageData "
                "SendMessageDataLock SendMessageData_NoID MsgCallBack OpenCacheSendBuffer SendCacheBuffer "
                "RemoveCacheSendBuffer",
     .constants = "Instance",
     .fields = "bLimitSendNum"},
    {.name = "PlatformBridgeManager",
     .functions = "AnalysisUrlParam",
     .methods = "InitPlatform GetAndroidJavaObject IsAndroidEmulator SendSDKMsgToPlatform SendEmail GetDeepLinkUrl "
                "ShowSdkExitBox DoGameRestart SendGameLogin IsHadExitBox GetDeviceUniqueId OnGetPlatformParam "
                "copy2Clipboard GetDeviceBrand IsNotchScreen ShowStatusBar HideStatusBar OpenWeb CloseWeb "
                "SetWebParam GetUrlValue OfficialCommunityHandler",
     .readOnly = "m_SDKManager m_BuglyManager jo m_PushManager ScreenWidth ScreenHeight OSVersion Adjust_ID IDfa "
                 "m_SDKType"},
    {.name = "PushManager",
     .constructible = true,
     .methods = "IsNotificationEnabled GotoAppSystemSetting ClearLocalNotifications NotifyLocalMessage "
                "NotifyLocalMessageDaily NotifyLocalMessageWeekly CancelLocalNotification ReadLocalNotification "
                "UpdateLocalNotifications IsLocalNotificationScheduled GetScheduledLocalNotificationLength "
                "GetReceivedLocalNotificationLength GetApplicationIconBadgeNumber DetectReceivedLocalNotifications "
                "OnReceiveLocalNotification"},
};

// Rows with nothing but constructible, such as EventTriggerListener.VoidDelegate, still check that
// the name resolves and that scripts can call it. The choice between statics and fields decides
// what the probe assigns to: GameMusicOn is tried on the class Tarvik.SoundManager, MusicCoolPlay
// on an instance of it. A field listed under statics would come back as missing.
constexpr Exposed kScreens[] = {
    {.name = "EmojiText",
     .methods = "SetVerticesDirty OnPointerClick AddHrefClickLuaFunction",
     .constants = "s_HrefRegex",
     .fields = "emojiContentData isCustomEmojiSize customSize realString realHrefString emojiLenth onHrefClick"},
    {.name = "EmojiText.VoidOnHrefClick", .constructible = true},
    {.name = "EventTriggerListener",
     .functions = "Get",
     .methods = "OnPointerEnter OnPointerExit OnDrag OnPointerDown OnPointerUp OnPointerClick OnSelect OnScroll "
                "OnUpdateSelected OnBeginDrag OnEndDrag",
     .fields = "onClick onDown onEnter onExit onUp onSelect onUpdateSelect onBeginDrag onDrag onScroll onEndDrag"},
    {.name = "EventTriggerListener.VoidDelegate", .constructible = true},
    {.name = "EventTriggerListener.VectorDelegate", .constructible = true},
    {.name = "ContentImmediate", .methods = "GetPreferredSize"},
    {.name = "Tarvik.SoundManager",
     .methods = "PlayOneShot PlayEffect StopEffect StopVoice GetPlayingEffectName IsPlayingEffect PlayMusicEffect "
                "PlayMusicList StopMusicSound GetPlayingMusicName IsPlayingMusic Create3DAudioSource Play3DEffect "
                "Stop3DEffect Mute3DEffect KeepLowDownBGVolume FadeOutBGVolume",
     .statics = "GameSoundEffectOn GameSound3DEffectOn GameMusicOn m_fSoundEffectKeepTime m_f3DEffectDopplerLevel "
                "BGLowVolumeScale BGLowVolumeFadeOutTime BGLowVolumeFadeInTime BGSwitchFadeOutTime BGSwitchFadeInTime",
     .fields = "MusicCoolPlay CurrMusicVolume isLowDownBGVolume"},
    {.name = "Tarvik.ParticleManager", .methods = "PlayParticleEffect StopParticleEffect Clear"},
    {.name = "FingerManager", .constants = "IsOverUI"},
    {.name = "PolygonImage",
     .methods = "setvalue IsRaycastLocationValid OnAfterDeserialize OnBeforeSerialize",
     .fields = "current edgeWeights texture",
     .readOnly = "mainTexture"},
    {.name = "Door", .methods = "SetAnimName OpenDoor"},
    {.name = "DataPicker",
     .methods = "AddChild EnableChild RemoveChild RemoveAllChildren ScrollToIndex ScrollToChild",
     .fields = "currentValue onPicked Touchable",
     .readOnly = "SelectedIndex"},
    {.name = "ScrollMove", .methods = "MoveToItem"},
    {.name = "WBShieldedWordManager",
     .functions = "GetInstance",
     .methods = "LoadShieldedWord HasLoad CheckShieldedWord"},
};

// Every member is handed a value that nothing accepts, so none runs, and the way it refuses tells what it is.
constexpr char kProbe[] = R"lua(
local junk, muchJunk = newproxy(), {}
for i = 1, 20 do muchJunk[i] = junk end

local function refusal(attempt)
    local _, message = pcall(attempt)
    return type(message) == "string" and message or ""
end

local function callKind(class, name)
    if type(select(2, pcall(function() return class[name] end))) ~= "function" then return "no function" end
    return refusal(function() class[name](unpack(muchJunk)) end):find(": self: ") and "method" or "function"
end

local function valueKind(owner, name)
    local message = refusal(function() owner[name] = junk end)
    if message:find("has no member") or message:find("needs an instance") then return "missing" end
    return message:find("is read%-only") and "read-only" or "writable"
end

local function instanceOf(name, constructible, expression)
    if expression == "" and constructible then expression = name .. "()" end
    if expression ~= "" then return loadstring("return " .. expression)() end
    local object = Engine.SceneObject(name)
    object:setActive(false)
    return object:addComponent(Tarvik.LuaHelper.GetType(name))
end

function faultsOf(name, constructible, functions, methods, statics, constants, fields, readOnly, expression)
    local found, class = pcall(loadstring("return " .. name))
    if not found or not class then return {"the class is missing"} end

    local faults = {}
    local function expect(kind, kindOf, owner, members)
        for member in members:gmatch("%S+") do
            local actual = kindOf(owner, member)
            if actual ~= kind then faults[#faults + 1] = member .. ": " .. actual .. ", not " .. kind end
        end
    end
    expect("function", callKind, class, functions)
    expect("method", callKind, class, methods)
    expect("writable", valueKind, class, statics)
    expect("read-only", valueKind, class, constants)
    if fields .. readOnly ~= "" then
        local instance = assert(instanceOf(name, constructible, expression), "no instance")
        expect("writable", valueKind, instance, fields)
        expect("read-only", valueKind, instance, readOnly)
    end
    if constructible and refusal(function() class(unpack(muchJunk)) end):find("cannot be constructed") then
        faults[#faults + 1] = "it cannot be constructed"
    end
    return faults
end
)lua";

// The probe sorts members by the text of the error they raise. A callable whose refusal contains
// ": self: " is a method, another callable is a function, and a name that yields none is "no
// function". For values, "has no member" and "needs an instance" both mean missing, "is read-only"
// means read-only, and whatever else happens, silence included, counts as writable. Whoever
// rewords these messages in the bindings has to change the probe as well.
TEST(LuaApi, HasEveryClassAndMemberThatScriptsRelyOn) {
    // The rows for Tarvik.LuaManager and LuaFileUtils fetch their instance from this state, so it
    // has to be one in which those objects exist. A nil in their place would stop the probe at its
    // assert with "no instance".
    Engine::LuaState& lua = runningScripts();
    // Gives the WriteLogData row its GameLogger.m_AllLogQueue[1] even if nothing has been logged
    // so far. A blank entry is enough, since the probe only tries to assign to its fields. If
    // older entries are present, the first of them serves equally well.
    Tarvik::GameLogger::m_AllLogQueue.push_back(std::make_shared<Tarvik::GameLogger::WriteLogData>());
    // Running the chunk defines the global faultsOf, so it has to come before the lookup below;
    // the helper functions stay local to the chunk. It relies on newproxy, loadstring and unpack
    // being globals, as they are in Lua 5.1; later language versions drop or move them.
    lua.doString(kProbe);
    // The function is looked up once and kept in the closure for all rows. An empty list means
    // that the row holds. A class that cannot be found gives the single entry "the class is
    // missing", and its members are not tried.
    const auto faultsOf = [probe = lua.findFunction("faultsOf")](const Exposed& row) {
        // The arguments go by position, so their order has to follow the parameter list of
        // faultsOf. All but constructible are strings, so two lists swapped by mistake would still
        // be accepted and show up only as puzzling faults.
        return probe.callAs<std::vector<std::string>>(row.name, row.constructible, row.functions, row.methods,
                                                      row.statics, row.constants, row.fields, row.readOnly,
                                                      row.instance);
    };

    // Spans let arrays of different lengths stand in one list. A new table of rows is checked only
    // once it is named here. EXPECT_THAT does not end the test, so one run can report several
    // rows, each under its class name with entries such as "StopEffect: method, not function".
    for (const auto rows :
         std::initializer_list<std::span<const Exposed>>{kStartUp, kPitch, kResources, kServices, kScreens})
        for (const Exposed& row : rows) EXPECT_THAT(faultsOf(row), testing::IsEmpty()) << row.name;

    // The probe itself can tell: here everything is of the wrong kind.
    const Exposed wrong{"Tarvik.SoundManager", true,      "StopEffect",      "Nothing", "MusicCoolPlay",
                        "GameMusicOn",         "Nothing", "CurrMusicVolume", "sounds"};
    // The row above names this global as its instance, so it has to be set before the probe runs.
    // As an instance expression wins over the constructor, the fields are tried on this component
    // and Tarvik.SoundManager() is not called for one, although the row claims that it could be.
    lua.doString("sounds = Engine.SceneObject('Sounds'):addComponent('SoundManager')");
    // Each of the six lists gives one fault and the constructor gives the seventh. StopEffect is a
    // method, Nothing is no function, MusicCoolPlay needs an instance and so is missing on the
    // class, GameMusicOn is writable where read-only was claimed, Nothing is missing on the
    // instance too, CurrMusicVolume is writable, and the class cannot be constructed. A smaller
    // count means that the probe overlooks one of these kinds, and then the empty lists above
    // prove less than they seem to.
    EXPECT_THAT(faultsOf(wrong), testing::SizeIs(7));
}

// A bundle that the scripts opened themselves would escape the resource manager's counts and its limit on opens.
TEST(LuaApi, OpensBundlesOnlyThroughTheResourceManager) {
    // The script only asks whether each name is present in the Engine table and calls nothing.
    // Names are gathered in the order of the list, so the result can be compared as one text.
    const Engine::LuaResults found = runningScripts().doString(R"(
        local names = {}
        for _, name in ipairs({"Bundle", "BuiltIn", "TextAsset", "VideoClip"}) do
            if Engine[name] then names[#names + 1] = name end
        end
        return table.concat(names, " "))");
    // Bundle and BuiltIn have to be absent. The other two are there to show that the lookup finds
    // what exists: if an empty text were expected, an Engine table without any classes would pass
    // as well.
    EXPECT_EQ(found.at(0).string(), "TextAsset VideoClip");
}

}  // namespace
}  // namespace Testing
