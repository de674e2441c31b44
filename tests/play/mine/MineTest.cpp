/*
 * Gives the mine tests their hands: it scrolls to things and taps them, seats managers, puts ore
 * in place and measures time. Tapping goes through scrollAndTap(), which turns the wheel only if
 * the object cannot be reached. The methods that write to the model directly mostly dispatch a
 * command afterwards, so that the scene takes up the change.
 */
#include "play/mine/MineTest.hpp"

#include "framework/events/NResponder.hpp"
#include "mine/elevator/ElevatorCage.hpp"
#include "mine/shafts/MinerCrew.hpp"
#include "mine/stations/ManagerItem.hpp"
#include "mine/warehouse/CarryWorker.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/navigation/WindowManager.hpp"

namespace ruvid::test {

mine::StationView& MineTest::view(StationId station) {
    return dynamic_cast<mine::StationView&>(*world().station(station));
}

void MineTest::scrollTo(const DisplayObject& object) {
    constexpr Point middle{270, 480};
    constexpr double pixelsPerNotch = 100;
    // An object at y 980 gives (480 - 980) / 100 = -5 notches, so negative turns lead deeper into
    // the mine.
    wheel(middle, (middle.y - centerOf(object).y) / pixelsPerNotch);
    advance(0.25s);
}

void MineTest::scrollAndTap(DisplayObject& object) {
    if (!reachablePoint(object))
        scrollTo(object);
    tap(object);
}

void MineTest::tapWorkers(StationId station) {
    if (station == elevator)
        scrollAndTap(get<mine::ElevatorCage>().liftOperator());
    else if (station == warehouse)
        scrollAndTap(get<mine::CarryWorker>());
    else
        scrollAndTap(get<mine::MinerCrew>({}, &view(station)));
}

void MineTest::tapSkill(StationId station) {
    scrollAndTap(get<GButton>({}, &get<mine::ManagerItem>({}, &view(station))));
}

int MineTest::assign(StationId station, int templateId) {
    const int id = world().nextManagerId();
    // The record is stored before the station refers to its id, and the dispatch comes last, so
    // that listeners find both in place.
    world().updataManagerData({.managerId = id, .templetId = templateId, .managerType = station.type});
    world().setManagerId(station, id);
    NResponder::dispatch(ApplicationCMD::MANAGER_CHANGE, station.index);
    return id;
}

void MineTest::unassign(StationId station) {
    // Id 0 stands for an empty slot. The manager's own record stays in the model.
    world().setManagerId(station, 0);
    NResponder::dispatch(ApplicationCMD::MANAGER_CHANGE, station.index);
}

void MineTest::fillBox(int shaftIndex, const BigDecimal& ore) {
    world().setRuvidStorageVaule(shaftIndex, ore);
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
}

void MineTest::fillStorage(const BigDecimal& ore) {
    world().setProperty(&GameWorldModelLocator::elevatorStorageVaule, ore);
}

// Measures on the monotonic clock, which shifts of the wall clock leave alone. The wait is limited
// to 120 s, so callers still have to check the state they waited for.
double MineTest::secondsUntil(const std::function<bool()>& done) {
    const auto begin = clock().monotonic();
    runUntil(done, 120s);
    return Seconds(clock().monotonic() - begin).count();
}

void MineTest::enterMine(int id) {
    world().enteMinefield(id);
    WindowManager::hideAllWindow();
    advance(0.5s);
}

} // namespace ruvid::test
