/*
 * Builds one hen out of blended solids and bakes it, as a still model, into a zip in job.files,
 * with a turntable picture in job.sheets when the job wants sheets.
 */
#include "bake/Zip.h"
#include "bake/model/ContactSheet.h"
#include "bake/model/Gltf.h"
#include "content/models/characters/Anatomy.h"

namespace content::characters {
namespace {

/// Minerva, in mid-air and most surprised to be there.
Figure hen() {
    const Coat feathers = Coat{0xfffaf0}.mottled(0.04f, 25);
    const Coat yellow{0xffb020, Finish::gloss};
    // The middle rod is lengthened by scaling its tip from the origin, not from root, so it only
    // stands out in fans that point away from the origin: the comb's tip at y 0.58 goes to 0.615.
    const auto fan = [](vec3 root, vec3 tip, vec3 step) {
        return blend(0.02f,
                     {rod(root, tip - step, 0.05f, 0.045f), rod(root, tip * 1.06f, 0.05f, 0.05f),
                      rod(root, tip + step, 0.05f, 0.045f)});
    };

    Figure figure;
    const Shape body =
        blend(0.08f, {egg({0, 0.1f, 0}, {0.22f, 0.2f, 0.26f}),
                      rod({0, 0.15f, 0.1f}, {0, 0.4f, 0.16f}, 0.1f, 0.125f),
                      fan({0, 0.15f, -0.18f}, {0, 0.34f, -0.34f}, {0.1f, -0.03f, 0})});
    figure.add({body, feathers});
    figure.addPair({fan({0.17f, 0.16f, 0}, {0.42f, 0.3f, -0.02f}, {0, 0, 0.1f}), feathers});
    // The comb and the egg below the beak lie too far apart for a blend of 0.02 to join them; as
    // one part they share the red coat.
    figure.add(
        {blend(0.02f, {fan({0, 0.5f, 0.14f}, {0, 0.58f, 0.13f}, {0, 0, 0.09f}).scaled({0.6f, 1, 1}),
                       egg({0, 0.29f, 0.27f}, {0.035f, 0.055f, 0.03f})}),
         {0xf02828, Finish::gloss}});
    figure.add({rod({0, 0.4f, 0.26f}, {0, 0.43f, 0.39f}, 0.045f, 0.01f) |
                    rod({0, 0.37f, 0.26f}, {0, 0.33f, 0.36f}, 0.035f, 0.01f),
                yellow});
    // The pupil's ball is centred about 0.054 from the eye's centre, just beyond the eye's radius
    // of 0.052, so it paints a cap that looks forward and up.
    figure.addPair({ball({0.075f, 0.46f, 0.24f}, 0.052f),
                    Coat{0xffffff}.with(ball({0.09f, 0.485f, 0.285f}, 0.026f), INK),
                    {ROOT},
                    1.6f});
    figure.addPair({chain({{0.08f, -0.05f, 0, 0.02f},
                           {0.12f, -0.2f, 0.06f, 0.018f},
                           {0.13f, -0.18f, 0.16f, 0.028f}}),
                    yellow});
    return figure;
}

void bakeHen(Job& job) {
    const Model model{.children = {Cast{hen(), {1200, 256}}.still()}};
    job.files["minerva.qmx"] = bake::zip({{"minerva.zqmx", bake::toGlb(model)}});
    if (job.wantsSheets) job.sheets["minerva.png"] = bake::turntable(model).png();
}

const bake::Recipe recipe{
    {.name = "minerva",
     .sources = {"content/models/characters", "tools/bake/model", "tools/bake/sculpt"},
     .run = bakeHen}};

}  // namespace
}  // namespace content::characters
