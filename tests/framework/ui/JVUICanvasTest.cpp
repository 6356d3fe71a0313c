/*
 * Tests the UI canvas in two settings. JVUICanvasTest works on the fixture's canvas and checks how
 * giving it a camera picks the sorting layer and order. UiDirectorTest starts JVDirector on a
 * temporary asset folder with the shipped canvas template, then loads scenes and checks that input
 * module, canvas and raycaster are built and follow each scene's main camera. Much of the state
 * involved is process-wide, so both fixtures put it back in TearDown.
 */
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "engine/events/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVDirectorGo.h"
#include "framework/core/JVLaunchApp.h"
#include "framework/core/JVLaunchRegistry.h"
#include "framework/ui/input/JV2DRaycaster.h"
#include "framework/ui/input/JVInputModule.h"

namespace ui_test {

namespace fs = std::filesystem;

class JVUICanvasTest : public UiFixture {
protected:
    // Sorting layers are set process-wide by the test, so they are reset here or the next test
    // would inherit them.
    void TearDown() override {
        engine::ProjectSettings::Reset();
        UiFixture::TearDown();
    }
    engine::Camera& NewCamera() { return engine::GameObject::Create("Camera").AddComponent<engine::Camera>(); }
};

TEST_F(JVUICanvasTest, TheCameraChoosesTheUiSortingLayerOrTheTopOfDefault) {
    engine::Canvas& canvas = *uiCanvas->Canvas();
    EXPECT_EQ(canvas.renderMode(), engine::RenderMode::ScreenSpaceCamera);

    engine::ProjectSettings::SetSortingLayers({"Background", "Default", "JVUILayer"});
    canvas.SetSortingOrder(7);
    engine::Camera& first = NewCamera();
    // With JVUILayer defined, a new camera moves the canvas to that layer and leaves the order
    // alone, which is why 7 survives.
    uiCanvas->SetCamera(&first);
    EXPECT_EQ(uiCanvas->Camera(), &first);
    EXPECT_EQ(canvas.sortingLayerName(), "JVUILayer");
    EXPECT_EQ(canvas.sortingOrder(), 7);

    // The same camera again leaves the sorting alone.
    canvas.SetSortingLayerName("Background");
    // SetCamera would not pick "Background" itself, so if it chose the sorting again the layer
    // would change back to JVUILayer.
    canvas.SetSortingOrder(3);
    uiCanvas->SetCamera(&first);
    EXPECT_EQ(canvas.sortingLayerName(), "Background");
    EXPECT_EQ(canvas.sortingOrder(), 3);

    // Without the layer the canvas goes to the very top of "Default".
    engine::ProjectSettings::SetSortingLayers({"Default", "Scene"});
    // A second camera is needed because giving the first one again would skip the choice of layer.
    engine::Camera& second = NewCamera();
    uiCanvas->SetCamera(&second);
    EXPECT_EQ(canvas.sortingLayerName(), "Default");
    EXPECT_EQ(canvas.sortingOrder(), INT_MAX);
}

// The director with the framework's real parts and the shipped canvas template.
class UiDirectorTest : public ::testing::Test {
protected:
    // An application that does nothing at start, so that the tests see just what the director
    // builds by itself.
    struct Launch : JVLaunchApp {
        void StartUp() override {}
    };

    void SetUp() override {
        engine::RegisterEngineTypes();
        InstallUiFramework();
        engine::ProjectSettings::Load(LOCKWYN_ASSETS_DIR "/ProjectSettings.json");
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        assets = fs::temp_directory_path() / ("ui-director-" + std::to_string(getpid()));
        fs::create_directories(assets / "Resources");
        fs::copy_file(LOCKWYN_ASSETS_DIR "/Resources/JVUICanvas.json", assets / "Resources" / "JVUICanvas.json",
                      fs::copy_options::overwrite_existing);
        // The assembly and class names have to match those given to JVLaunchRegistry::Register
        // below and Unregister in TearDown, as the launch class is registered under this pair.
        std::ofstream(assets / "Resources" / "JVEngineConfig.json")
            << R"({"type": "JVEngineConfig", "m_ReferenceResolution": [720, 1280],
                  "m_AssemblyName": "UiTest", "m_LaunchClassName": "UiTest.Launch"})";
        engine::Resources::SetRoot(assets.string());
        // Drops resources an earlier test may have loaded from another root, so that the files
        // written above are the ones read.
        engine::Resources::UnloadAll();
        engine::Screen::SetSize(640, 1136);
        JVLaunchRegistry::Register<Launch>("UiTest", "UiTest.Launch");
        // Whatever scene name is asked for, the scene gets one fresh camera tagged MainCamera; the
        // tests find it by that tag.
        engine::SceneManager::SetBuilder([](const std::string&, engine::Scene&) {
            engine::GameObject& go = engine::GameObject::Create("Main Camera");
            go.SetTag("MainCamera");
            go.AddComponent<engine::Camera>();
            return true;
        });
    }
    // Undoes the process-wide registrations and settings made in SetUp. The folder is removed
    // last, and the error code form is used so that a failed removal does not throw out of the
    // teardown.
    void TearDown() override {
        JVDirector::Reset();
        JVDirector::Parts() = {};
        JVLaunchRegistry::Unregister("UiTest", "UiTest.Launch");
        engine::SceneManager::SetBuilder(nullptr);
        engine::SceneManager::Reset();
        engine::World::Get().Clear();
        engine::ProjectSettings::Reset();
        engine::Resources::UnloadAll();
        std::error_code ec;
        fs::remove_all(assets, ec);
    }
    fs::path assets;
};

TEST_F(UiDirectorTest, TheDirectorBuildsTheModuleTheCanvasAndEachMainCamerasRaycaster) {
    JVDirector::Initialize();
    JVDirector& director = *JVDirector::SP();
    engine::GameObject& root = director.Root()->gameObject();
    ASSERT_NE(director.JVInputModule(), nullptr);
    EXPECT_EQ(&director.JVInputModule()->gameObject(), &root);
    EXPECT_NE(root.GetComponent<engine::EventSystem>(), nullptr);

    JVUICanvas* canvas = director.JVUICanvas();
    ASSERT_NE(canvas, nullptr);
    // The canvas has to outlive scene changes, since the loop below loads two scenes and expects
    // the same canvas in both.
    EXPECT_TRUE(canvas->gameObject().persistent());
    ASSERT_NE(canvas->Canvas(), nullptr);
    EXPECT_EQ(canvas->Canvas()->renderMode(), engine::RenderMode::ScreenSpaceCamera);

    // Two scenes are needed to see the canvas leave the first camera for the second. No frame loop
    // runs here, so the pending load is applied by hand.
    for (const char* scene : {"One", "Two"}) {
        engine::SceneManager::LoadScene(scene);
        engine::SceneManager::ApplyPendingLoad();
        engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(canvas->Camera(), camera->GetComponent<engine::Camera>()) << scene;
        EXPECT_EQ(canvas->Canvas()->sortingLayerName(), "JVUILayer") << scene;
        ASSERT_EQ(camera->GetComponents<JV2DRaycaster>().size(), 1u) << scene;
        EXPECT_EQ(camera->GetComponent<JV2DRaycaster>()->maxRayIntersections(), 32) << scene;
        // A camera that has its raycaster already gets no second one.
        JVDirector::Parts().addRaycaster(*camera);
        EXPECT_EQ(camera->GetComponents<JV2DRaycaster>().size(), 1u) << scene;
    }

    // The canvas scaler follows the configured resolution and the director's matched axis.
    engine::World::Get().RunStarts();
    // The screen ratio 640 / 1136 = 0.5634 is slightly above the reference ratio 720 / 1280 =
    // 0.5625, and for this shape the director's match value is 1.
    auto* scaler = canvas->gameObject().GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution(), (engine::Vector2{720, 1280}));
    EXPECT_EQ(scaler->matchWidthOrHeight(), director.MatchWidthOrHeight());
    EXPECT_EQ(director.MatchWidthOrHeight(), 1.0f);
}

TEST_F(UiDirectorTest, ACanvasTemplateWithoutItsComponentIsReported) {
    // Replaces the template that SetUp copied, before Initialize reads it. The temporary stream
    // closes at the end of the statement, so the file is complete by then. Its root has a Canvas
    // but no JVUICanvas, and the director carries on with a null canvas.
    std::ofstream(assets / "Resources" / "JVUICanvas.json") << R"({"name": "JVUICanvas", "components": [{"type": "Canvas"}]})";
    engine::LogCapture cap;
    JVDirector::Initialize();
    EXPECT_EQ(JVDirector::SP()->JVUICanvas(), nullptr);
    EXPECT_TRUE(cap.Contains("the root of the object template \"JVUICanvas\" has no JVUICanvas"));
}

}  // namespace ui_test
