#pragma once

#include "framework/utils/IRunnable.h"

#include <string_view>
#include <vector>

namespace scene {
class Node;
}

namespace game {

/// Plays step sounds in turn at a node, between `start` and `stop`.
class FootSteps final : public framework::IRunnable {
public:
    /// The names must outlive it, as those of `Sound` do. Without a node the steps are plain
    /// sounds.
    explicit FootSteps(std::vector<std::string_view> soundNames, int delayBetweenSteps = 200,
                       scene::Node* component = nullptr);

    /// The first step sounds on the next frame.
    void start();
    void stop();
    void dispose();
    void run(double dt) override;

    /// In milliseconds.
    int delayBetweenSteps() const { return _delayBetweenSteps; }
    void setDelayBetweenSteps(int delay) { _delayBetweenSteps = delay; }

private:
    std::vector<std::string_view> _soundNames;
    int _delayBetweenSteps;
    Weak<scene::Node> _component;
    std::size_t _index = 0;
    int _nextTime = 0;
    bool _started = false;
};

}  // namespace game
