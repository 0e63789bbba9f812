/*
 * Runs a set of named steps in parallel, each after the steps it needs, and writes their files to
 * the output folder. A step hands its parts to those that depend on it through shared futures, and
 * a semaphore limits how many work at once. Results of cacheable steps are stored under a hash of
 * the step's name, sources and inputs, so an unchanged step is unpacked instead of run. Steps
 * register themselves through Recipe objects, and run() takes whichever list it is given.
 */
#include "bake/Bake.h"

#include "bake/Zip.h"

#include <fmt/format.h>
#include <nettle/md5.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <future>
#include <semaphore>
#include <set>
#include <stdexcept>
#include <thread>

namespace bake {

namespace fs = std::filesystem;

namespace {

class Hash {
public:
    Hash() { md5_init(&_context); }

    void add(const Bytes& bytes) {
        // The length goes in front so that the borders between pieces count: "ab" and "c" give
        // 2:ab1:c, while "a" and "bc" give 1:a2:bc.
        const auto size = toBytes(fmt::format("{}:", bytes.size()));
        md5_update(&_context, size.size(), size.data());
        md5_update(&_context, bytes.size(), bytes.data());
    }

    std::string finish() {
        std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
        md5_digest(&_context, digest.size(), digest.data());
        return fmt::format("{:02x}", fmt::join(digest, ""));
    }

private:
    md5_ctx _context{};
};

// Sorted, because directories are listed in no fixed order and the cache hash depends on the
// order. A path that is no folder comes back as it is, even if it does not exist, and reading it
// then throws.
std::vector<fs::path> filesAt(const fs::path& path) {
    if (!fs::is_directory(path)) return {path};
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) found.push_back(entry.path());
    }
    std::ranges::sort(found);
    return found;
}

// A cached result is a zip whose entries begin with 'f' for a file and 'p' for a part.
Bytes pack(const Job& job) {
    // The entry "-" keeps the archive from being empty when a step yields nothing; unpack passes
    // over it. Sheets are not stored, which is why a run that wants them cannot use the cache.
    Files all{{"-", {}}};
    for (const auto& [name, bytes] : job.files)
        all["f" + name] = bytes;
    for (const auto& [name, bytes] : job.parts)
        all["p" + name] = bytes;
    return zip(all, false);
}

void unpack(const Bytes& packed, Job& job) {
    for (auto& [name, bytes] : unzip(packed)) {
        if (name[0] == 'f')
            job.files[name.substr(1)] = std::move(bytes);
        else if (name[0] == 'p')
            job.parts[name.substr(1)] = std::move(bytes);
    }
}

/// Files that are alike, such as one bundle for three platforms, share their bytes on disk.
void writeChanged(const fs::path& folder, const Files& files) {
    for (auto file = files.begin(); file != files.end(); ++file) {
        const fs::path path = folder / file->first;
        // Searches only the files before this one, so the first of several equal files is written
        // and the others link to it. With equal a/x and b/x, b/x becomes a link to ../a/x.
        const auto twin = std::find_if(files.begin(), file, [&](const auto& earlier) {
            return earlier.second == file->second;
        });
        if (twin != file) {
            fs::create_directories(path.parent_path());
            fs::remove(path);
            fs::create_symlink((folder / twin->first).lexically_relative(path.parent_path()), path);
        } else if (fs::is_symlink(path) || !fs::exists(path) || readFile(path) != file->second) {
            writeFile(path, file->second);
        }
    }
}

// Only the thread that calls run() touches _results; the tasks get copies of the futures they
// need. The tasks also refer to this object and to the steps, so both must outlive them.
class Baker {
public:
    Baker(const std::vector<Step>& steps, const Options& options)
        : _steps(steps),
          _options(options),
          _cores(std::max(1u, std::thread::hardware_concurrency())) {}

    void run() {
        std::set<std::string> names;
        for (const Step& step : _steps) {
            if (!names.insert(step.name).second) {
                throw std::runtime_error("two steps are named " + step.name);
            }
            if (chosen(step)) start(step, 0);
        }
        // Waits for every step before asking for results, since get() rethrows a step's failure. A
        // failed run therefore never reaches the removal below.
        for (const auto& [name, result] : _results)
            result.wait();

        std::set<fs::path> written;
        for (const auto& [name, result] : _results) {
            for (const auto& [path, bytes] : result.get().files)
                written.insert(_options.out / path);
        }
        // A run limited to some steps does not know the files of the others, so it removes
        // nothing.
        if (_options.only.empty()) removeAllBut(written);
    }

private:
    using Result = std::shared_future<Job>;

    bool chosen(const Step& step) const { return step.name.starts_with(_options.only); }

    // Starts the needed steps first, by recursion, and returns the known future if the step has
    // already been started. A chain without a cycle is at most as deep as the number of steps, so
    // a greater depth means that a step needs itself.
    Result start(const Step& step, std::size_t depth) {
        if (auto known = _results.find(step.name); known != _results.end()) return known->second;
        if (depth > _steps.size()) throw std::runtime_error(step.name + " needs itself");

        std::vector<Result> needed;
        for (const Step& other : _steps) {
            const auto matches = [&](const auto& prefix) { return other.name.starts_with(prefix); };
            // Needs are prefixes of names, so one entry can stand for several steps. The step
            // itself is excluded, as its own name may match too.
            if (&other != &step && std::ranges::any_of(step.needs, matches)) {
                needed.push_back(start(other, depth + 1));
            }
        }
        return _results[step.name] = std::async(std::launch::async, [this, &step, needed] {
                   Job job{.source = _options.source, .out = _options.out};
                   for (const Result& result : needed) {
                       // A failure in a needed step is rethrown here, outside the try block, so
                       // the message keeps the name of the step that failed first. If two steps
                       // supply a part of the same name, the first one inserted stays.
                       job.inputs.insert(result.get().parts.begin(), result.get().parts.end());
                   }
                   // The slot is taken only after the waiting is over. On a single core, a step
                   // that held it while waiting would block the very step it waits for.
                   _cores.acquire();
                   try {
                       perform(step, job);
                   } catch (const std::exception& error) {
                       _cores.release();
                       throw std::runtime_error(fmt::format("{}: {}", step.name, error.what()));
                   }
                   _cores.release();
                   return job;
               });
    }

    void perform(const Step& step, Job& job) const {
        job.wantsSheets = !_options.sheets.empty() && chosen(step);
        const fs::path cached = cacheFile(step, job);
        if (!cached.empty() && !job.wantsSheets && fs::exists(cached)) {
            unpack(readFile(cached), job);
        } else {
            const auto begin = std::chrono::steady_clock::now();
            step.run(job);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
            if (_options.verbose) fmt::print("{:6.2f} s  {}\n", took.count(), step.name);
            if (!cached.empty()) writeFile(cached, pack(job));
        }

        writeChanged(_options.out, job.files);
        if (job.wantsSheets) {
            for (const auto& [name, bytes] : job.sheets)
                writeFile(_options.sheets / name, bytes);
        }
        // The job lives on in its future until the end of the run, so the copied inputs are
        // dropped to free memory.
        job.inputs.clear();
    }

    /// Where the result for the present sources is kept; empty when it must not be.
    fs::path cacheFile(const Step& step, const Job& job) const {
        if (!step.cached || _options.cache.empty()) return {};
        Hash hash;
        hash.add(toBytes(step.name));
        for (const std::string& source : step.sources) {
            for (const fs::path& path : filesAt(_options.source / source)) {
                hash.add(toBytes(path.filename().string()));
                hash.add(readFile(path));
                const bool code = path.extension() == ".cpp" || path.extension() == ".h";
                // Code changed after builtAt is not in the running program. Caching now would file
                // the old code's result under the new code's hash, so the cache is neither read
                // nor written.
                if (code && fs::last_write_time(path) > _options.builtAt) return {};
            }
        }
        // Through the inputs, a changed part of a needed step also changes the hash of each step
        // that uses it.
        for (const auto& [name, bytes] : job.inputs) {
            hash.add(toBytes(name));
            hash.add(bytes);
        }
        return _options.cache / hash.finish();
    }

    void removeAllBut(const std::set<fs::path>& written) const {
        if (!fs::exists(_options.out)) return;
        for (const fs::path& path : filesAt(_options.out)) {
            if (!written.contains(path)) fs::remove(path);
        }
    }

    const std::vector<Step>& _steps;
    const Options& _options;
    std::counting_semaphore<> _cores;
    // Declared after _cores and so destroyed before it: dropping the futures waits for tasks still
    // running, and these still need the semaphore.
    std::map<std::string, Result> _results;
};

}  // namespace

Bytes readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A folder can be opened as a stream on some systems, hence the second check.
    if (!file || !fs::is_regular_file(path)) {
        throw std::runtime_error("cannot read " + path.string());
    }
    Bytes bytes(fs::file_size(path));
    file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

// Writes beside the target and then renames, so a reader sees either the old file or the complete
// new one. If the target is a link, the rename replaces the link and leaves the file it points to
// alone. The stream is closed before the check so that errors in the last flush count too.
void writeFile(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    const fs::path temporary = fmt::format("{}.{}", path.string(), getpid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(temporary, path);
}

// Looks at the folder itself, not below it, and returns sorted paths relative to the source
// folder.
std::vector<std::string> Job::list(const std::string& folder, std::string_view extension) const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(source / folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(extension)) found.push_back((fs::path(folder) / name).string());
    }
    std::ranges::sort(found);
    return found;
}

std::vector<Step>& recipes() {
    // Created on first use, so Recipe objects in other source files can register before main, in
    // whatever order those files are initialised.
    static std::vector<Step> steps;
    return steps;
}

Recipe::Recipe(Step step) {
    recipes().push_back(std::move(step));
}

void run(const std::vector<Step>& steps, const Options& options) {
    Baker{steps, options}.run();
}

}  // namespace bake
