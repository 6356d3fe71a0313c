/*
 * Loads the player's record from its save file, changes it as the game is played and writes it
 * back. Init comes first: it registers the save handler and fixes the file name that later reads
 * and writes use, then takes either createUserData or firstInit. Changes go to m_UserData in
 * memory and end in requestSave, which reaches exeSaveUserData through the registered handler. Two
 * flags steer writing: m_saveBlocked keeps an unreadable file from being overwritten, and
 * m_retryScheduled marks a failed write that waits for its retry.
 */
#include "game/data/progress/LWUserDataManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/audio/JVAudioManager.h"
#include "framework/core/JVEventManager.h"
#include "framework/core/JVExecuteMgr.h"
#include "framework/core/JVSchedule.h"
#include "framework/data/JVSaveData.h"
#include "game/ads/LWAnalysis.h"
#include "game/data/LWConfig.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWExecuteTag.h"

namespace fs = std::filesystem;

namespace lockwyn {

namespace {

// Runs before the deferred-execution pass (500), so a retried save is written in the frame
// after the one whose write failed.
constexpr int kRetryPriority = 400;

// Without a config the mode is NextLevel, so a result of FixedNum also means that the config
// exists; openFirstRunLevels relies on this when it reads OpenLevelNum.
LWLevelAddType LevelAddType() {
    const LWConfig* config = LWConfig::SP();
    return config ? config->Type() : LWLevelAddType::NextLevel;
}

}  // namespace

void LWUserDataManager::Init(std::string_view dataName) {
    Jova::JVExecuteMgr::SP().RegisterHandler(
        LWExecuteTag::SaveUserData, Jova::JVExecuteMgr::SExecuteHandler::Of<&LWUserDataManager::exeSaveUserData>(this));
    // A retry left from an earlier Init is taken off the schedule. The flag is cleared even when
    // there is no schedule, as scheduleRetry does nothing while it is set.
    if (m_retryScheduled) {
        if (Jova::JVSchedule* schedule = Jova::JVSchedule::SP())
            schedule->RemoveSchedule(Jova::JVLoopHandler::Of<&LWUserDataManager::retrySave>(this), this);
        m_retryScheduled = false;
    }
    // A block belongs to the file of the earlier load; the coming load decides afresh.
    m_saveBlocked = false;
    m_LevelLockAnimates.clear();
    m_LevelLockAnimates.reserve(30);
    m_CurLevelWinAnimate.clear();
    // The extension is added here, so callers pass a bare name: "slot2" becomes "slot2.jova". This
    // has to precede the load, which finds the file through m_DataName.
    m_DataName = std::string(dataName.empty() ? std::string_view(kDefaultName) : dataName) + kExtension;
    Jova::JVSaveData::SP().Init(engine::Platform::ApplicationIdentifier());
    if (Jova::JVSaveData::SP().isExists(m_DataName)) {
        createUserData();
    } else {
        firstInit();
    }
}

// Tries the save, then its last good copy, then first-run values. A file that can't be read at all
// is left where it is, while one that reads but makes no sense is moved aside so that a new save
// can take its place.
void LWUserDataManager::createUserData() {
    const fs::path save = Jova::JVSaveData::PathOf(m_DataName);
    const std::string key = engine::Platform::ApplicationIdentifier();
    const Jova::JVBytes keyBytes(key.begin(), key.end());
    auto read = [&]() -> std::optional<Jova::JVSaveRead> {
        try {
            return Jova::JVSaveData::ReadFileCopy(save, keyBytes);
        } catch (const std::exception& e) {
            // Unreadable, not known to be damaged: play on first-run values and leave it alone.
            engine::Log::Error("the save " + save.string() + " cannot be read (" + e.what() +
                               "); this run starts from first-run values and does not write over it");
            return std::nullopt;
        }
    };
    auto parse = [](const Jova::JVSaveRead& copy) -> std::optional<UserData::Parsed> {
        if (!copy.text || copy.text->empty()) return std::nullopt;
        return UserData::FromText(*copy.text);
    };

    std::optional<Jova::JVSaveRead> copy = read();
    if (!copy) {
        // Set before firstInit, which ends in a write: the other way round, first-run values would
        // replace a file that may still be good.
        m_saveBlocked = true;
        firstInit();
        return;
    }
    if (copy->copy == Jova::JVSaveCopy::Main) {
        if (std::optional<UserData::Parsed> parsed = parse(*copy)) {
            useRecord(std::move(*parsed), save);
            return;
        }
    }
    // The save itself is damaged, empty or no record (or missing beside a last good copy):
    // it goes aside first, so nothing writes over it, then the last good copy is tried.
    std::error_code ec;
    if (fs::exists(save, ec)) {
        // A Main copy only gets here when parse refused it, so its text is empty or no record.
        // With any other copy the save exists but its own content wasn't usable.
        const char* reason = copy->copy == Jova::JVSaveCopy::Main
                                 ? (copy->text->empty() ? "it is empty" : "it holds no save record")
                                 : "it does not decipher";
        if (!keepDamagedSave(save, reason)) {
            // The damaged file is still under the save's name, so the block must again stand
            // before firstInit writes.
            m_saveBlocked = true;
            firstInit();
            return;
        }
        // With the save moved away, a second read can reach the last good copy, which the first
        // read passes over when it returns the main one.
        copy = read();
    }
    if (copy && copy->copy == Jova::JVSaveCopy::LastGood) {
        if (std::optional<UserData::Parsed> parsed = parse(*copy)) {
            engine::Log::Warning("progress goes on from the last good copy " +
                                 Jova::JVSaveData::LastGoodPathFor(save).string());
            useRecord(std::move(*parsed), save);
            // Written directly instead of through requestSave, so the save file is restored during
            // the load.
            exeSaveUserData();  // the save file again, from that copy
            return;
        }
    }
    engine::Log::Warning("no readable copy of the save " + save.string() + "; the game starts from first-run values");
    firstInit();
}

// Expects a record that has already parsed. The volume is clamped before applySoundSettings reads
// it, so a saved 250 plays as 100.
void LWUserDataManager::useRecord(UserData::Parsed parsed, const fs::path& save) {
    for (const std::string& problem : parsed.problems)
        engine::Log::Warning("the save " + save.string() + " at " + problem + "; the first-run value is used");
    m_UserData = std::move(parsed.data);
    m_UserData.SoundVolume = std::clamp(m_UserData.SoundVolume, UserData::kMinVolume, UserData::kMaxVolume);
    // Tests whether the member was readable, not whether it has entries: an empty "Levels" object
    // stays empty, a missing one gets the first-run levels.
    if (!parsed.hasLevels) openFirstRunLevels();
    applySoundSettings();
}

void LWUserDataManager::firstInit() {
    m_UserData = UserData{};
    m_UserData.Achievements.reserve(64);
    openFirstRunLevels();
    exeSaveUserData();
}

// Adds to Levels directly instead of through openLevel, so these levels don't enter
// m_LevelLockAnimates and aren't announced as newly opened.
void LWUserDataManager::openFirstRunLevels() {
    m_UserData.Levels = {};
    const std::vector<LevelVo>& levels = LevelVoCfgMgr::SP().LevelVoLists;
    // A negative count is raised to 0 before the cast to an unsigned type, where -1 would turn
    // into a huge number and open every level. With 3 levels in the table, a wish for 5 gives 3
    // and a wish for -1 gives 0.
    const int wanted = LevelAddType() == LWLevelAddType::FixedNum ? LWConfig::SP()->OpenLevelNum() : 1;
    // Whatever their LockType; asking for more than there are opens them all.
    const auto n = std::min<std::size_t>(levels.size(), static_cast<std::size_t>(std::max(wanted, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        UserLevelData level;
        level.ID = levels[i].ID;
        m_UserData.Levels.Add(std::move(level));
    }
}

// IsSound true means switched off, hence volume 0. The stored SoundVolume is untouched, so the
// player's setting is still there when sound comes back.
void LWUserDataManager::applySoundSettings() const {
    Jova::JVAudioManager* audio = Jova::JVAudioManager::SP();
    if (!audio) return;
    const int volume = m_UserData.IsSound ? 0 : m_UserData.SoundVolume;
    audio->SetMusicVolume(volume);
    audio->SetSoundVolume(volume);
}

// The off flag follows the raw value: 150 stores 100 with sound on, -5 stores 0 with sound off.
// The audio manager isn't told here.
void LWUserDataManager::SetSoundVolume(int value) {
    m_UserData.SoundVolume = std::clamp(value, UserData::kMinVolume, UserData::kMaxVolume);
    m_UserData.IsSound = value <= 0;
}

// Works in one direction: once IsFirst is false, later calls return without a change or a save.
void LWUserDataManager::SetIsFrist(bool value) {
    if (!m_UserData.IsFirst) return;
    m_UserData.IsFirst = value;
    requestSave();
}

// The mirror of SetIsFrist: this flag starts false and is fixed once true.
void LWUserDataManager::SetIsGuide(bool value) {
    if (m_UserData.IsGuide) return;
    m_UserData.IsGuide = value;
    requestSave();
}

// The copy keeps callers independent of the level list, whose elements may move when another level
// is opened.
std::optional<UserLevelData> LWUserDataManager::GetLevelData(std::string_view levelID) const {
    const UserLevelData* level = m_UserData.Levels.Find(levelID);
    if (!level) return std::nullopt;
    return level->Clone();
}

bool LWUserDataManager::IsAchievement(int id) const {
    return std::find(m_UserData.Achievements.begin(), m_UserData.Achievements.end(), id) != m_UserData.Achievements.end();
}

void LWUserDataManager::SetAchievement(int id) {
    m_UserData.Achievements.push_back(id);
    requestSave();
}

// The flag is set before the event runs, so a listener that looks at the record already finds the
// tip unlocked.
void LWUserDataManager::ChangeLevelDataTip(std::string_view levelID) {
    UserLevelData* level = m_UserData.Levels.Find(levelID);
    if (!level) return;
    level->IsTip = true;
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::LWUI_GameUI_UpdateTipBtn);
    requestSave();
}

void LWUserDataManager::ChangeLevelDataAnswer(std::string_view levelID) {
    UserLevelData* level = m_UserData.Levels.Find(levelID);
    if (!level) return;
    level->IsAnswer = true;
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::LWUI_GameUI_UpdateTipBtn);
    requestSave();
}

// Only the step from open to won counts, so winning a level again opens nothing further and isn't
// reported again. After addLevelData the pointer `level` may dangle, which is why the type is set
// first and only the copied ID is used from there on.
void LWUserDataManager::ChangeLevelDataType(std::string_view levelID) {
    UserLevelData* level = m_UserData.Levels.Find(levelID);
    if (!level || level->Type != UserLevelData::kOpen) return;
    level->Type = UserLevelData::kWon;
    const std::string id(levelID);  // opening the next level may move the records
    addLevelData(id);
    m_CurLevelWinAnimate = id;
    // A level that has been won no longer needs its opening shown.
    std::erase(m_LevelLockAnimates, id);
    requestSave();
    LWAnalysis::CustomEvent("解锁关卡 " + id);
}

// The won level matters in NextLevel mode only; FixedNum opens the first candidate in the table
// whichever level was won.
void LWUserDataManager::addLevelData(std::string_view levelID) {
    switch (LevelAddType()) {
        case LWLevelAddType::FixedNum: addFixedNum(); break;
        case LWLevelAddType::NextLevel: addNextLevel(levelID); break;
    }
}

// Opens nothing for an ID the table doesn't know, after the last level, or when the next level is
// already open.
void LWUserDataManager::addNextLevel(std::string_view levelID) {
    const LevelVo* vo = LevelVoCfgMgr::SP().GetConfig(std::string(levelID));
    if (!vo || vo->NextID.empty() || m_UserData.Levels.Contains(vo->NextID)) return;
    openLevel(vo->NextID);
}

// Opens at most one level per win, the first in list order with LockType 0 that isn't open yet.
// With s1 and s2 open, s3 of LockType 1 and s4 of LockType 0, a win opens s4.
void LWUserDataManager::addFixedNum() {
    if (m_UserData.Levels.size() >= LevelVoCfgMgr::SP().ItemTable().size()) return;
    for (const LevelVo& vo : LevelVoCfgMgr::SP().LevelVoLists) {
        if (vo.LockType != 0 || m_UserData.Levels.Contains(vo.ID)) continue;
        openLevel(vo.ID);
        return;
    }
}

// Levels with LockType 0 are refused, as play itself opens them; an unknown or already open level
// changes nothing.
void LWUserDataManager::ForceUnlockLevelData(std::string_view levelID) {
    const LevelVo* vo = LevelVoCfgMgr::SP().GetConfig(std::string(levelID));
    if (!vo || vo->LockType == 0 || m_UserData.Levels.Contains(vo->ID)) return;
    openLevel(vo->ID);
    // Saved like every other change, so the unlock survives a quit before the next change.
    requestSave();
}

// The ID is queued for its opening animation only when Add accepted the level, so a level that was
// already open isn't shown again. `level` is moved from by then, so the queue takes levelID.
void LWUserDataManager::openLevel(const std::string& levelID) {
    UserLevelData level;
    level.ID = levelID;
    if (m_UserData.Levels.Add(std::move(level))) m_LevelLockAnimates.push_back(levelID);
}

void LWUserDataManager::requestSave() { Jova::JVExecuteMgr::SP().ExecuteHandler(LWExecuteTag::SaveUserData); }

void LWUserDataManager::exeSaveUserData() {
    const std::string file = Jova::JVSaveData::PathOf(m_DataName).string();
    if (m_saveBlocked) {
        engine::Log::Warning("progress is not saved: " + file + " could not be read or moved aside and is kept as it is");
        return;
    }
    // The text is built inside the try as well, so a record that fails to serialize takes the same
    // path as a failed write.
    try {
        Jova::JVSaveData::SP().WriteData(m_DataName, m_UserData.ToText());
    } catch (const std::exception& e) {
        // The record stays in memory; the write is tried again next frame.
        engine::Log::Warning(std::string("could not write the save: ") + e.what() + "; trying again next frame");
        scheduleRetry();
    }
}

// At most one retry is scheduled at a time. Without a schedule the flag stays false, and the next
// requested save is the next attempt.
void LWUserDataManager::scheduleRetry() {
    if (m_retryScheduled) return;
    Jova::JVSchedule* schedule = Jova::JVSchedule::SP();
    if (!schedule) return;
    schedule->AddScheduleEntry(Jova::JVLoopHandler::Of<&LWUserDataManager::retrySave>(this), this, kRetryPriority,
                               false);
    m_retryScheduled = true;
}

// Takes itself off the schedule, so one failure gives one retry. The flag is cleared before the
// new request, which lets another failed write schedule the next one.
void LWUserDataManager::retrySave(float) {
    if (Jova::JVSchedule* schedule = Jova::JVSchedule::SP())
        schedule->RemoveSchedule(Jova::JVLoopHandler::Of<&LWUserDataManager::retrySave>(this), this);
    m_retryScheduled = false;
    requestSave();
}

bool LWUserDataManager::keepDamagedSave(const fs::path& save, const std::string& reason) {
    // A name of its own every time (the save storage keeps its own ".damaged"): an earlier
    // damaged copy is never written over.
    fs::path kept;
    std::error_code ec;
    for (int n = 1;; ++n) {
        kept = save;
        kept += ".damaged-" + std::to_string(n);
        // Numbers are tried upwards: with ".damaged-1" present the save becomes ".damaged-2". A
        // failed lookup also ends the loop, since the name can't be known to be free; ec then
        // skips the rename and leads to the failure branch.
        if (!fs::exists(kept, ec) || ec) break;
    }
    if (!ec) fs::rename(save, kept, ec);
    if (ec) {
        engine::Log::Error("the save " + save.string() + " cannot be read (" + reason + ") and could not be kept aside (" +
                           ec.message() + "); this run starts from first-run values and does not write over it");
        return false;
    }
    engine::Log::Warning("the save " + save.string() + " cannot be read (" + reason + "); it is kept as " + kept.string());
    return true;
}

}  // namespace lockwyn
