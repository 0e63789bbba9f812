#include "bake/Zip.h"

namespace bake {

namespace {

/// Packs every entry for each platform and each quality that a render preset names. They are all
/// alike: a preset saves its work by picking a plainer model set from the bundle.
const Recipe bundles{{.name = "bundles",
                      .sources = {"content/models/Bundles.cpp"},
                      .needs = {"source/"},
                      .run = [](Job& job) {
                          Files entries = job.inputs;
                          std::erase_if(entries, [](const auto& entry) {
                              return !entry.first.starts_with("source/");
                          });
                          const Bytes bundle = zip(entries);
                          for (const std::string platform : {"desktop", "ios", "android"}) {
                              for (const char* quality : {"high", "low"}) {
                                  job.files["media/" + platform + "-" + quality + ".qmx"] = bundle;
                              }
                          }
                      }}};

}  // namespace

}  // namespace bake
