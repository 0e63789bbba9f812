/*
 * Renders folders of SVG drawings and writes them as texture atlases or as single pictures. Each
 * recipe goes through draw(), which yields pictures by name; the interface and the preloader then
 * pass them to packAll(), while the others write a file or two for each drawing. The preloader
 * also needs the stills of posed scenes, which it sets into its backdrops before packing. Contact
 * sheets are added only if the job wants them.
 */
#include "bake/Bake.h"
#include "bake/picture/Atlas.h"
#include "bake/picture/CompactPng.h"
#include "bake/picture/Svg.h"

#include <fmt/format.h>

#include <future>

namespace content {

namespace {

using bake::Job;
using bake::Picture;
using Pictures = std::map<std::string, Picture>;

/// Stage heights for which there are atlases. The drawings are made for the first.
constexpr int SIZE_CLASSES[] = {1536, 1080, 960, 768, 720, 640, 480, 320};
/// How far a colour channel may be off: hardly to be seen, and the files are much smaller.
constexpr int ATLAS_TOLERANCE = 2;
// The same file that Fonts.cpp installs as mainRegular.otf, so lettering inside the drawings
// matches the game's main font.
constexpr const char* LETTERING = "/usr/share/fonts/opentype/cabin/Cabin-Bold.otf";

std::string pathOf(const std::string& folder) {
    return "content/pictures/" + folder;
}

// Has to name everything that draw() reads, the font and the shared drawings included, or a change
// there would go unnoticed by the steps.
std::vector<std::string> sourcesOf(const std::string& folder) {
    return {pathOf("Pictures.cpp"), "tools/bake/picture", "tools/bake/Picture.cpp", LETTERING,
            pathOf("shared"),       pathOf(folder)};
}

/// Every drawing in the folder, by its file name without the extension.
Pictures draw(const Job& job, const std::string& folder) {
    bake::SvgRenderer renderer{bake::readFile(LETTERING)};
    // The shared drawings are handed over before the first render, so that every drawing of the
    // folder can count on them.
    for (const std::string& path : job.list(pathOf("shared"), ".svg")) {
        renderer.share(path, job.readText(path));
    }
    Pictures pictures;
    for (const std::string& path : job.list(pathOf(folder), ".svg")) {
        // The stem alone is the key, so file names must be unique even across subfolders; a second
        // one would replace the first.
        pictures[std::filesystem::path(path).stem()] = renderer.render(path, job.readText(path));
    }
    return pictures;
}

bake::Bytes contactSheet(const Picture& picture) {
    // An opaque ground of one colour makes the transparent parts of a picture visible on its
    // sheet.
    Picture sheet{picture.width, picture.height, {84, 70, 88, 255}};
    sheet.draw(picture, 0, 0);
    return bake::compactPng(sheet, 0);
}

enum class Description { Xml, Json };

/// Writes media/NAME/NAME-S.png and its description for every size class S.
void packAll(Job& job, const std::string& name, const Pictures& pictures, Description description) {
    // Packs one size class, scaled against the first: 768 gives a scale of 0.5. The calls run at
    // the same time, so each fills a Job of its own and only reads from the shared one, which is
    // also where `wantsSheets` has to be looked up.
    const auto pack = [&](int size) {
        // Only the most capable GPUs are given the classes above 960.
        const bake::Atlas atlas{pictures, static_cast<double>(size) / SIZE_CLASSES[0],
                                size > 960 ? 4096 : 2048};
        const std::string stem = fmt::format("{}-{}", name, size);
        const std::string path = fmt::format("media/{}/{}", name, stem);
        Job result;
        result.files[path + ".png"] = bake::compactPng(atlas.picture(), ATLAS_TOLERANCE);
        if (description == Description::Xml) {
            result.files[path + ".xml"] = bake::toBytes(atlas.xml(stem + ".png"));
        } else {
            result.files[path + ".json"] = bake::toBytes(atlas.json());
        }
        if (job.wantsSheets) result.sheets[stem + ".png"] = contactSheet(atlas.picture());
        return result;
    };

    std::vector<std::future<Job>> classes;
    for (const int size : SIZE_CLASSES)
        classes.push_back(std::async(std::launch::async, pack, size));
    for (auto& packed : classes) {
        // get() waits for the class and throws again here whatever went wrong in its thread. Only
        // this thread touches `job`, so no lock is needed.
        Job result = packed.get();
        // merge() would leave out a path that is already there, but each path contains its size,
        // so the classes do not collide.
        job.files.merge(result.files);
        job.sheets.merge(result.sheets);
    }
}

/// Stands a posed scene in the middle of its backdrop, shrunk if it is too large.
void stage(Picture scene, Picture& backdrop) {
    // The smaller ratio decides, so both sides fit. A scene of 2000 by 500 on a backdrop of 1000
    // by 500 gives 0.5, becomes 1000 by 250 and is drawn at (0, 125). Smaller scenes keep their
    // size.
    const double fit = std::min(static_cast<double>(backdrop.width) / scene.width,
                                static_cast<double>(backdrop.height) / scene.height);
    if (fit < 1) {
        scene = scene.resized(static_cast<int>(scene.width * fit),
                              static_cast<int>(scene.height * fit));
    }
    backdrop.draw(scene, (backdrop.width - scene.width) / 2, (backdrop.height - scene.height) / 2);
}

void bakeInterface(Job& job) {
    packAll(job, "ui", draw(job, "ui"), Description::Xml);
}

void bakePreloader(Job& job) {
    Pictures pictures = draw(job, "preloader");
    for (auto& [name, backdrop] : pictures) {
        // A still belongs to the drawing of the same name. A drawing without one is packed as it
        // is.
        const auto scene = job.inputs.find("stills/" + name + ".png");
        if (scene != job.inputs.end()) stage(Picture::decode(scene->second), backdrop);
    }
    packAll(job, "preloader", pictures, Description::Json);
}

void bakeWidgets(Job& job) {
    for (const auto& [name, picture] : draw(job, "widgets")) {
        // Widgets are drawn at double size, so the drawing itself is the _x2 file. The halves are
        // whole numbers: a width of 101 gives 50.
        const Picture half = picture.resized(picture.width / 2, picture.height / 2);
        job.files["pictures/widgets/" + name + "_x1.png"] = bake::compactPng(half, 0);
        job.files["pictures/widgets/" + name + "_x2.png"] = bake::compactPng(picture, 0);
        if (job.wantsSheets) job.sheets[name + ".png"] = contactSheet(picture);
    }
}

enum class Format { Png, Jpeg };

/// A step that makes a file of its own, in the application's folder `target`, of each drawing.
bake::Step singles(const std::string& folder, const std::string& target, Format format) {
    // Captures by value, because the step runs long after the arguments of singles() are gone.
    const auto run = [=](Job& job) {
        for (const auto& [name, picture] : draw(job, folder)) {
            if (format == Format::Png) {
                job.files[target + name + ".png"] = bake::compactPng(picture, 0);
            } else {
                job.files[target + name + ".jpg"] = picture.jpeg(80);
            }
            if (job.wantsSheets) job.sheets[name + ".png"] = contactSheet(picture);
        }
    };
    return {.name = "pictures/" + folder, .sources = sourcesOf(folder), .run = run};
}

const bake::Recipe ui{{.name = "pictures/ui", .sources = sourcesOf("ui"), .run = bakeInterface}};
// `needs` asks for the stills that bakePreloader looks up among the job's inputs.
const bake::Recipe preloader{{.name = "pictures/preloader",
                              .sources = sourcesOf("preloader"),
                              .needs = {"stills/"},
                              .run = bakePreloader}};
const bake::Recipe widgets{
    {.name = "pictures/widgets", .sources = sourcesOf("widgets"), .run = bakeWidgets}};
const bake::Recipe app{singles("app", "pictures/", Format::Png)};
const bake::Recipe media{singles("media", "media/", Format::Png)};
const bake::Recipe mail{singles("mail", "media/", Format::Jpeg)};

}  // namespace

}  // namespace content
