#pragma once

namespace game {

/// Watches one touch of the stick for ten whole turns in five seconds.
class SpinCounter {
public:
    /// Turns are counted each time the stick passes this heading.
    void begin(double heading);
    void end();
    /// True for the tenth turn if it came in time, and for every turn after it.
    bool follow(double heading);

private:
    double _startRotation = 0;
    double _lastHeading = 0;
    int _sense = 0;  // +1 clockwise; 0 until the stick first moves
    int _turns = 0;
    int _deadline = 0;
    bool _wonOver = false;
};

}  // namespace game
