/*
 * Runs a level with creatures and watches it frame by frame, at even or uneven frame lengths. A
 * test can wait for a creature's state, throw a torch at a cell or look at what the mesh batches
 * show. It can end by leaving the level, which then has to fall silent and let go of its objects.
 */
#pragma once

#include "framework/mvc/core/Core.h"
#include "game/Notification.h"
#include "game/modules/game/component/Torch.h"
#include "game/modules/game/component/creature/NPC.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/audio/Channel.h"
#include "platform/scene/MeshBatch.h"
#include "platform/tween/Tween.h"
#include "support/Level.h"

#include <gmock/gmock.h>

namespace support {

enum class Pace { Steady, Stuttering };

inline std::ostream& operator<<(std::ostream& out, Pace pace) {
    return out << (pace == Pace::Steady ? "Steady" : "Stuttering");
}

/// A level with creatures. On every frame it checks that none of them stands on thin air.
class CreatureLevel : public Level {
public:
    explicit CreatureLevel(const std::string& board, const std::string& legend = "",
                           Pace pace = Pace::Steady)
        : Level(board, legend, "time: 9:00") {
        // ASSERT_TRUE only leaves this lambda, so the test goes on after a failure. Positions are
        // rounded to the nearest cell: an x of 2.6 counts as cell 3.
        onStep.add([] {
            for (const game::NPC* npc : game::GameModule::instance()->npcs()) {
                const Vec3 at = npc->component()->position();
                ASSERT_TRUE(
                    game::LevelProxy::instance()->getTile(roundHalfUp(at.x), roundHalfUp(at.z)));
            }
        });
        if (pace == Pace::Steady) return;
        // The lambda counts its own frames and repeats seven lengths, so the fifth frame lasts 130
        // ms and the eighth 17 again, the same in every run.
        frameMilliseconds = [frame = 0]() mutable {
            constexpr std::array lengths{17.0, 50.0, 8.0, 17.0, 130.0, 33.0, 17.0};
            return lengths[frame++ % lengths.size()];
        };
    }

    Ref<game::NPC> creature() const { return play().npcs().at(0); }

    void awaitState(std::string_view state, double seconds = 15) {
        // Held for the whole wait, so the same creature is watched even if the list changes.
        const Ref<game::NPC> npc = creature();
        waitFor(std::string(state), [&] { return npc->stateName() == state; }, seconds);
    }

    template <class... Arguments>
    static void send(Arguments... arguments) {
        framework::Core::getInstance()->sendNotification(arguments...);
    }

    /// Takes a torch and taps the cell. Returns the torch as it leaves the hand.
    Ref<game::Torch> throwTorch(playtest::Cell cell) {
        send(game::Notification::INIT_TORCH, framework::NoBody{}, nullptr, false);
        // Taken before the throw, as the player has no current torch afterwards.
        const Ref<game::Torch> torch = player().currentTorch();
        wait(0.3);
        tapCell(cell);
        waitFor("the throw", [this] { return !player().currentTorch(); }, 2);
        return torch;
    }

    /// Where the instances of a batch are shown, by cell.
    static std::vector<playtest::Cell> shownIn(std::string_view batch) {
        std::vector<playtest::Cell> cells;
        for (const auto& node : game::MeshBatchManager::instance()->getBatch(batch)->children()) {
            if (node->visible()) cells.push_back({roundHalfUp(node->x()), roundHalfUp(node->z())});
        }
        return cells;
    }

    /// Leaves the level for no other screen, and expects that nothing of it lives or goes on.
    void expectCleanExit() {
        // Weak, so that this list keeps nothing alive itself, and filled before the module is
        // deactivated.
        const std::vector<Weak<game::IGameObject>> objects{play().gameObjects().begin(),
                                                           play().gameObjects().end()};
        play().deactivate();
        send(game::Notification::MODULE_DEACTIVATED, static_cast<game::IModule*>(&play()));
        // Counted after the exit's own notes, so any later one fails the check below.
        const std::size_t heard = notes().size();
        wait(6);
        EXPECT_EQ(audio::playingChannels(), 0U);
        EXPECT_EQ(tween::activeCount(), 0U);
        EXPECT_EQ(notes().size(), heard);
        // An object that is gone reads as null here. The message is evaluated only on failure, so
        // typeid never meets that null.
        for (const game::IGameObject* object : objects) {
            EXPECT_FALSE(object) << typeid(*object).name() << " has leaked";
        }
    }
};

}  // namespace support
