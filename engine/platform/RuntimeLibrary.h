#pragma once
// Shared libraries the engine loads at run time, on first use, instead of at process start:
// every library linked the usual way is mapped and relocated before main() runs, whether the
// game needs it or not. A table of function pointers stands for each one; its LoadFrom(file,
// table, error) fills it from a file.
#include <string>

#include "engine/core/Log.h"

namespace engine {

class RuntimeLibrary {
public:
    // The file of one of SDL's satellite libraries on this platform, e.g. "SDL2_image" →
    // "libSDL2_image-2.0.so.0" (Android packages carry "libSDL2_image.so").
    static std::string FileName(const std::string& name);

    // Loads `file`. Null on failure, with `error` set to "can't load <file> (<reason>)".
    static void* Open(const char* file, std::string& error);

    // Fills table slots from one loaded library, remembering the first function it lacks.
    class Binder {
    public:
        explicit Binder(void* handle) : m_Handle(handle) {}
        template <typename Fn>
        void operator()(const char* name, Fn& slot) {
            slot = reinterpret_cast<Fn>(Find(name));
            if (!slot && m_Missing.empty()) m_Missing = name;
        }
        bool complete() const { return m_Missing.empty(); }
        const std::string& missing() const { return m_Missing; }

    private:
        void* Find(const char* name) const;
        void* m_Handle;
        std::string m_Missing;
    };

    // A table loaded once per process, with the reason when it could not be.
    template <typename Table>
    struct Loaded {
        Table table;
        std::string error;
        bool ok = false;
    };
    // Loads library `name` into a `Table` on the first call; a failure is logged once as
    // "<subject>: <reason>: <consequence>".
    template <typename Table>
    static const Loaded<Table>& Once(const char* name, const char* subject, const char* consequence) {
        static const Loaded<Table> loaded = [&] {
            Loaded<Table> l;
            l.ok = Table::LoadFrom(FileName(name).c_str(), l.table, l.error);
            if (!l.ok) Log::Error(std::string(subject) + ": " + l.error + ": " + consequence);
            return l;
        }();
        return loaded;
    }
};

}  // namespace engine
