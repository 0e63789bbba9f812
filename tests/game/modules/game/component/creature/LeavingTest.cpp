#include "game/modules/game/actiontile/IActionTile.h"
#include "support/CreatureLevel.h"

namespace {

using game::Notification;
using support::CreatureLevel;

struct Moment {
    const char* name;
    const char* creature;
    const char* state;
    void (*bringAbout)(CreatureLevel&);

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

void showHimself(CreatureLevel& level) {
    level.walk({{0, 1}});
}
void showAndHide(CreatureLevel& level) {
    showHimself(level);
    level.wait(0.1);
    level.walk({{0, 0}, {1, 0}});
}
void walkInto(CreatureLevel& level) {
    level.walk({{0, 1}, {3, 1}});
}
void setAlight(CreatureLevel& level) {
    level.walk({{1, 0}});
    level.throwTorch({3, 1});
}
void leaveDecoy(CreatureLevel& level) {
    showHimself(level);
    level.send(Notification::ACTIVATE_SMALL_MUMMY, true);
    level.walk({{0, 0}});
}

constexpr const char* THIN = "t floor; m floor + thin";
constexpr const char* FAT = "t floor; m floor + fat";
constexpr const char* EVA = "t floor -> m; m floor + eva sight=1";

const Moment MOMENTS[]{
    {"ThinPursuing", THIN, "pursue", showHimself},
    {"ThinTeleporting", THIN, "teleport", showAndHide},
    {"ThinBurning", THIN, "burn", setAlight},
    {"ThinInLove", THIN, "love", leaveDecoy},
    {"ThinFighting", THIN, "fight", walkInto},
    {"ThinFalling", "t floor -> m; m trapdoor + thin", "dead",
     [](CreatureLevel& level) {
         level.tile(3, 1).actionTile->triggerByTile(nullptr, &level.tile(0, 1));
     }},
    {"FatBurning", FAT, "burn", setAlight},
    {"FatFighting", FAT, "fight", walkInto},
    {"AnubisAttacking", "t floor; m floor + anubis", "attack", showHimself},
    {"EvaArriving", EVA, "waitBeforePursuit", showHimself},
    {"EvaBeaming", EVA, "attack",
     [](CreatureLevel& level) {
         showHimself(level);
         level.until("stealScore");
     }},
    {"EvaLeaving", EVA, "teleport", showAndHide},
};

class LeavingALevel : public testing::TestWithParam<Moment> {};
INSTANTIATE_TEST_SUITE_P(, LeavingALevel, testing::ValuesIn(MOMENTS),
                         testing::PrintToStringParamName());

TEST_P(LeavingALevel, LeavesNothingBehind) {
    CreatureLevel level{"t . . m;S . . F", GetParam().creature};
    GetParam().bringAbout(level);
    level.awaitState(GetParam().state);
    level.wait(0.05);
    level.expectCleanExit();
}

}  // namespace
