/*
 * Renders a model to small pictures and tiles them for viewing at a glance. Each view goes through
 * the single portrait, which builds a fresh scene with lamp and camera scaled to the model; the
 * turntable and film strip vary its angle, time or frame and pass the results to the grid.
 */
#include "bake/model/ContactSheet.h"

#include <algorithm>

namespace bake {

Picture portrait(const Model& model, const Portrait& view) {
    Mesh::Bounds box = model.flattened().bounds();
    if (box.low == box.high) box = {{-1, 0, -1}, {1, 2, 1}};  // room for particles
    const quat turn = euler({0, view.yaw, 0});
    // The model turns about its origin, not its middle, so the centre must turn with it to stay in
    // view.
    const vec3 centre = turn * ((box.low + box.high) / 2.0f);
    // Half the box's diagonal does not change with the yaw, so all sides of a model appear at one
    // scale.
    const float radius = glm::distance(box.low, box.high) * 0.5f;

    Node scene;
    scene.add("lamp", {.position = centre + vec3{-1.5f, 3, -2.5f} * radius}).light =
        Light{.color = {1, 0.88f, 0.68f}, .radius = radius * 100, .multiplier = 0.62f};
    // Only the model hangs below the turned node; the lamp stays put relative to the camera's
    // side.
    scene.add("turntable", {.rotation = turn}).children.push_back(model);

    constexpr float ZOOM = 0.12f;
    const vec3 forward = euler({view.pitch, 0, 0}) * vec3{0, 0, 1};
    return render(scene, {.width = view.size,
                          .height = view.size,
                          .eye = centre - forward * radius / ZOOM,
                          .target = centre,
                          .zoom = ZOOM,
                          .frame = view.frame,
                          .time = view.time,
                          .background = rgba(0x3a3050)});
}

Picture turntable(const Model& model) {
    std::vector<Picture> views;
    for (const float pitch : {Portrait{}.pitch, 8.0f}) {
        // Time restarts for each pitch, so both pictures in a column show the same moment.
        float time = 0.1f;
        for (const float yaw : {180.0f, 140.0f, 90.0f, 0.0f}) {
            views.push_back(portrait(model, {.yaw = yaw, .pitch = pitch, .time = time}));
            time += 0.15f;
        }
    }
    return grid(views, 4);
}

Picture filmStrip(const Model& model, float first, float last, int count, Portrait view) {
    std::vector<Picture> frames;
    for (int i = 0; i < count; ++i) {
        // Five frames from 0 to 20 fall on 0, 5, 10, 15 and 20. A count of 1 shows the first frame
        // instead of dividing by zero.
        const float share = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
        view.frame = glm::mix(first, last, share);
        frames.push_back(portrait(model, view));
    }
    return grid(frames, count);
}

Picture grid(const std::vector<Picture>& pictures, int columns) {
    glm::ivec2 cell{1};
    // Width and height are maximised apart: 300x100 and 200x400 give cells of 300x400. Smaller
    // pictures sit at the upper left of theirs.
    for (const Picture& picture : pictures)
        cell = glm::max(cell, {picture.width, picture.height});
    const int count = static_cast<int>(pictures.size());
    Picture sheet{cell.x * columns, cell.y * ((count + columns - 1) / columns), {30, 24, 42, 255}};
    for (int i = 0; i < count; ++i) {
        sheet.draw(pictures[i], i % columns * cell.x, i / columns * cell.y);
    }
    return sheet;
}

}  // namespace bake
