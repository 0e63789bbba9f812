#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace bake::audio {

/// A value that changes over the length of a sound: one number, or points spread evenly over it.
class Curve {
public:
    Curve(double value) : _points{value} {}
    Curve(std::initializer_list<double> points) : _points(points) {}
    explicit Curve(std::vector<double> points) : _points(std::move(points)) {}

    /// `progress` runs from 0 to 1.
    double at(double progress) const {
        const auto last = _points.size() - 1;
        const double place = progress * static_cast<double>(last);
        const auto index = std::min(static_cast<std::size_t>(place), last);
        return std::lerp(_points[index], _points[std::min(index + 1, last)],
                         place - static_cast<double>(index));
    }

    Curve operator*(double factor) const {
        Curve scaled = *this;
        for (double& point : scaled._points)
            point *= factor;
        return scaled;
    }

private:
    std::vector<double> _points;
};

}  // namespace bake::audio
