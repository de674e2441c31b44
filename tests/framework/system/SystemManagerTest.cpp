/*
 * Checks the life of the application from start to exit: waiting for the screen, going to the
 * background and back, saving models, running controllers and reusing pooled objects. Small
 * counter models stand in for game data, and a simulated process restart shows which values really
 * reached the store.
 */
#include "framework/system/SystemManager.hpp"

#include "engine/fixtures/StageTest.hpp"
#include "framework/fixtures/LogRecorder.hpp"
#include "framework/models/ModelStoreable.hpp"
#include "framework/system/Controller.hpp"
#include "framework/system/ObjectPool.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "platform/storage/SaveFile.hpp"

namespace ruvid::framework {
namespace {

using namespace testing;
using platform::Device;

template <int Number>
struct Counter : ModelStoreable<Counter<Number>> {
    Counter() : Counter::ModelStoreable(fmt::format("counter{}", Number)) {}

    // Without a record the count becomes 1, while a counter that was never loaded has 0, so a test
    // can tell the two apart.
    void load(const platform::StoreData& data) override { count = data.number("count").value_or(1); }
    void save(platform::StoreData& data) override {
        data.setNumber("count", count);
        onSave();
    }

    double count = 0;
    // Runs in the middle of a save, which lets a test change the set of models while they are
    // being saved.
    Callback<> onSave;
};

class SystemManagerTest : public test::StageTest {
protected:
    static double& count() { return Counter<1>::instance().count; }
};

TEST_F(SystemManagerTest, TheStartWaitsForAPortraitScreen) {
    auto& window = platform::AppWindow::instance();
    window.setScreenSize({960, 960});
    std::vector<Milliseconds> starts;
    SystemManager::initialize([&] { starts.push_back(clock().uptime()); });
    advance(350ms);
    window.setScreenSize({540, 960});
    advance(1s);
    // The square screen does not count as portrait. The change at 350 ms is noticed at 400 ms, and
    // the start happens once although another second passes.
    EXPECT_THAT(starts, ElementsAre(400ms));
}

TEST_F(SystemManagerTest, TheBackgroundStopsTheDisplayAndFindsEverythingSaved) {
    SystemManager::initialize();
    std::string calls;
    SystemManager::registDiviceState([&] { calls += 'D'; }, [&] { calls += 'B'; }, [&] { calls += 'A'; });
    ASSERT_TRUE(display().isStarted());
    EXPECT_EQ(count(), 1);

    Device::instance().deactivate();
    EXPECT_FALSE(display().isStarted());
    EXPECT_EQ(loop().frameRate(), 0.01);
    Device::instance().activate();
    EXPECT_TRUE(display().isStarted());
    EXPECT_EQ(loop().frameRate(), 60);
    Device::instance().pressKey(platform::DeviceKey::Menu);
    Device::instance().pressKey(platform::DeviceKey::Back);

    count() = 2;
    Device::instance().deactivate();
    // D comes from the first deactivation, A from the activation, B from the Back key and D from
    // the second deactivation. The Menu key adds nothing.
    EXPECT_EQ(calls, "DABD");
    // Nothing saves explicitly after the count was set to 2, so finding it again depends on the
    // save made on deactivation.
    restartProcess();
    EXPECT_EQ(count(), 2);
}

TEST_F(SystemManagerTest, ActivationKeepsWhatChangedInTheBackground) {
    SystemManager::initialize();
    count() = 2;
    Device::instance().deactivate();
    count() = 3;
    Device::instance().activate();
    // Loading the models again on activation would bring back the saved 2.
    EXPECT_EQ(count(), 3);
}

TEST_F(SystemManagerTest, ExitSavesAllModelsWhileSomeComeAndGo) {
    // Saving the first counter removes the second and creates the third. After the restart the
    // second is back at 1, having no record, while the late third was still saved with 30.
    Counter<1>::instance().onSave = [] {
        Counter<2>::instance().dispose();
        Counter<3>::instance().count = 30;
    };
    count() = 10;
    Counter<2>::instance().count = 20;
    SystemManager::exit();
    EXPECT_EQ(loop().exitCode(), 0);

    restartProcess();
    EXPECT_EQ(count(), 10);
    EXPECT_EQ(Counter<2>::instance().count, 1);
    EXPECT_EQ(Counter<3>::instance().count, 30);
}

TEST_F(SystemManagerTest, ARefusedWriteIsFatal) {
    const test::LogRecorder log;
    // The exception is thrown as the save file is about to be written, and it must end up as a
    // single fatal log line.
    platform::SaveFile::instance().writing.connect([] { throw platform::DatabaseError("disk full"); });
    SystemManager::saveModel(Counter<1>::instance());
    frames();
    EXPECT_THAT(log.lines(), ElementsAre(AllOf(StartsWith("F>"), EndsWith("disk full"))));
}

TEST_F(SystemManagerTest, ControllersRunOnceAndPoolsGiveTheLastObjectFirst) {
    struct Registrar : Controller {
        void initController() override { ++count(); }
    };
    Controller::initialize<Registrar>();
    Controller::initialize<Registrar>();
    // Loading gives 1 and the controller adds 1. A second run for the same type would make it 3.
    EXPECT_EQ(count(), 2);

    const auto first = ObjectPool::getObject<Sprite>();
    const auto second = ObjectPool::getObject<Sprite>();
    ObjectPool::disposeObject(first);
    ObjectPool::disposeObject(second);
    EXPECT_EQ(ObjectPool::getObject<Sprite>(), second);
    EXPECT_EQ(ObjectPool::getObject<Sprite>(), first);
    // Both returned objects are in use again, so the pool has to make a new one.
    EXPECT_THAT(ObjectPool::getObject<Sprite>(), Not(AnyOf(first, second)));
}

} // namespace
} // namespace ruvid::framework
