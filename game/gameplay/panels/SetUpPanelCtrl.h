#pragma once
// The settings panel's controller. The slider sets the music volume as a whole number 0-100
// and stores it (with the sound-off flag at 0) in the player's record; the record is saved
// once when the panel goes away, and only if the slider moved.
#include "framework/ui/JVUICtrlTemplate.h"
#include "game/gameplay/panels/SetUpPanel.h"

namespace lockwyn {

class SetUpPanelCtrl : public Jova::JVUICtrlTemplate<SetUpPanel> {
public:
    explicit SetUpPanelCtrl(Jova::JVUIVo vo) : JVUICtrlTemplate(std::move(vo)) {}

    // The slider position as the volume the player sees: 0.555 is 55, and 0.57 is 57 even
    // though 0.57f * 100 falls just short of 57.
    static int VolumeOf(float sliderValue);

    int Volume() const { return m_volume; }
    bool SoundDirty() const { return m_soundDirty; }

protected:
    void created() override;
    void showed() override;
    void hided() override;
    void destoryed() override;

private:
    void onSoundValueChanged(float value);
    void onClickReplay();
    void onClickHome();
    void onClickHelp();
    void onClickAnswer();
    void saveIfDirty();

    bool m_soundDirty = false;
    int m_volume = 0;
};

}  // namespace lockwyn
