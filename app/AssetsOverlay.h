#pragma once
// A designer's level folder, laid out like assets/, played on top of the game's assets
// (--overlay DIR). Every command takes one assets folder, so the two are combined in a scratch
// folder: the game's files, the overlay's copied over them, and each table under
// Resources/Configs/ that both have merged row by row. Findings about the
// combined folder are shown against the file they came from.
#include <map>
#include <string>
#include <vector>

#include "engine/reflect/JsonReadContext.h"

class AssetsOverlay {
public:
    AssetsOverlay() = default;
    ~AssetsOverlay();  // removes the scratch folder
    AssetsOverlay(const AssetsOverlay&) = delete;
    AssetsOverlay& operator=(const AssetsOverlay&) = delete;

    // Combines game + overlay into a new scratch folder; false with the reason.
    bool Build(const std::string& gameAssets, const std::string& overlay, std::string& error);
    // Brings the scratch folder up to date with the overlay (files added, tables edited);
    // answers whether anything changed.
    bool Refresh();
    // With live reload (--watch): polls the overlay on the frame loop, bringing its edits into
    // the combined folder where the reload sees them; the scripts' edit commands edit the
    // overlay, as its designer would.
    void FollowEdits();

    const std::string& folder() const { return m_Folder; }
    // Where a finding about a file of the combined folder really lies.
    engine::ContentError ShownAsSource(const engine::ContentError& error) const;

    // The overlay of this run, if --overlay was given.
    static AssetsOverlay* Current();
    static AssetsOverlay& Install();

private:
    struct RowSource {
        bool fromOverlay = false;
        std::size_t index = 0;
    };
    struct Merged {
        std::vector<RowSource> rows;  // by index in the combined table
    };

    void placeFile(const std::string& rel);
    std::string sourceOf(const std::string& rel) const;

    std::string m_Game, m_Overlay, m_OverlayShown, m_Folder;
    std::map<std::string, Merged> m_Merged;          // by path relative to the folder
    std::map<std::string, long long> m_OverlayFiles;  // overlay files placed, by their mtime
};

// A finding as the designer should read it: against the overlay's file when there is one.
inline engine::ContentError ShownAsSource(const engine::ContentError& error) {
    const AssetsOverlay* overlay = AssetsOverlay::Current();
    return overlay ? overlay->ShownAsSource(error) : error;
}
