#pragma once
// Base of the managers that exist once: `T::SP()` creates the instance on its first call and
// keeps it for the rest of the process. The instance is never destroyed, so managers can still
// reach each other while the process exits.
//
//   class LevelManager : public JVSingleton<LevelManager> {
//       friend class JVSingleton<LevelManager>;
//       LevelManager();
//   };
namespace Jova {

template <class T>
class JVSingleton {
public:
    static T& SP() { return SingleNested::Instance(); }

    JVSingleton(const JVSingleton&) = delete;
    JVSingleton& operator=(const JVSingleton&) = delete;

protected:
    JVSingleton() = default;
    ~JVSingleton() = default;

private:
    struct SingleNested {
        static T& Instance() {
            // Constructed exactly once (thread-safe local static), intentionally never freed.
            static T* const _instance = new T();
            return *_instance;
        }
    };
};

}  // namespace Jova
