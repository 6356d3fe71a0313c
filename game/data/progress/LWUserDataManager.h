#pragma once
// Owns the player's record: loads it at launch (or makes the first-run one), opens levels on
// wins, and asks for a save after each change. Saves go through the deferred-execution manager
// (tag SaveUserData), so every change of a frame ends in one write at the end of that frame.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/JVSingleton.h"
#include "game/data/progress/UserData.h"

namespace lockwyn {

class LWUserDataManager : public Jova::JVSingleton<LWUserDataManager> {
public:
    static constexpr const char* kDefaultName = "UserData";
    static constexpr const char* kExtension = ".jova";

    // Loads the save "<dataName>.jova" ("UserData.jova" for an empty name) or, when there is
    // none, makes and writes the first-run record. Calling it again starts over from the file.
    void Init(std::string_view dataName = {});

    int SoundVolume() const { return m_UserData.SoundVolume; }
    // Stores the value clamped into 0..100; sound is off when the value given is 0 or below.
    // Requests no save (the settings panel asks for one).
    void SetSoundVolume(int value);
    bool IsSound() const { return m_UserData.IsSound; }
    void SetIsSound(bool off) { m_UserData.IsSound = off; }

    // Both flags change once only; that one change is saved.
    bool IsFrist() const { return m_UserData.IsFirst; }
    void SetIsFrist(bool value);
    bool IsGuide() const { return m_UserData.IsGuide; }
    void SetIsGuide(bool value);

    // Levels opened in this run whose opening hasn't been shown yet (not saved).
    std::vector<std::string>& LevelLockAnimates() { return m_LevelLockAnimates; }
    // The level just won, until cleared (not saved).
    const std::string& CurLevelWinAnimate() const { return m_CurLevelWinAnimate; }
    void ClearCurLevelWinAnimate() { m_CurLevelWinAnimate.clear(); }

    // A copy of the level's record; no value while the level is locked.
    std::optional<UserLevelData> GetLevelData(std::string_view levelID) const;

    bool IsAchievement(int id) const;
    // Appends without a duplicate check (the achievement manager asks IsAchievement first).
    void SetAchievement(int id);

    // Unlock the tip / the answer of an open level; ignored for a locked one.
    void ChangeLevelDataTip(std::string_view levelID);
    void ChangeLevelDataAnswer(std::string_view levelID);
    // A win: an open, not yet won level becomes won and opens the next one.
    void ChangeLevelDataType(std::string_view levelID);
    // Opens a level that only a forced unlock opens (LockType not 0).
    void ForceUnlockLevelData(std::string_view levelID);
    void UnLockAllLevel() {}

    // Tools and tests.
    const UserData& Data() const { return m_UserData; }
    const std::string& DataName() const { return m_DataName; }
    // Saves that failed and wait for their retry in the next frame.
    bool IsSavePending() const { return m_retryScheduled; }

private:
    friend class Jova::JVSingleton<LWUserDataManager>;
    LWUserDataManager() = default;

    void addLevelData(std::string_view levelID);
    void addNextLevel(std::string_view levelID);
    void addFixedNum();
    void firstInit();
    void createUserData();
    void exeSaveUserData();

    // The first-run levels: the first by Order, or OpenLevelNum of them in FixedNum mode.
    void openFirstRunLevels();
    void openLevel(const std::string& levelID);
    void requestSave();
    void applySoundSettings() const;
    // Takes a loaded record on: clamps what needs it, fills in what is missing, sets the audio.
    void useRecord(UserData::Parsed parsed, const std::filesystem::path& save);
    // Moves a save that can't be read aside; false when that failed (the file is then left
    // alone and not written over in this run).
    bool keepDamagedSave(const std::filesystem::path& save, const std::string& reason);
    void scheduleRetry();
    void retrySave(float dlt);

    std::string m_DataName;
    UserData m_UserData;
    std::vector<std::string> m_LevelLockAnimates;
    std::string m_CurLevelWinAnimate;
    bool m_retryScheduled = false;
    bool m_saveBlocked = false;
};

}  // namespace lockwyn
