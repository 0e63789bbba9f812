#include "bake/Bake.h"

namespace content {

namespace {

/// The information panel opens these in the player's browser.
void copyPages(bake::Job& job) {
    for (const char* extension : {".html", ".css"}) {
        for (const std::filesystem::path path : job.list("content/pages", extension))
            job.files["pages/" + path.filename().string()] = job.read(path);
    }
}

const bake::Recipe pages{{.name = "pages", .sources = {"content/pages"}, .run = copyPages}};

}  // namespace

}  // namespace content
