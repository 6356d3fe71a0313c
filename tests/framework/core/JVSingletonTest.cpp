/*
 * Checks that the first SP() call builds the object, and that later calls return the same one with
 * its state.
 */
#include "framework/core/JVSingleton.h"

#include <gtest/gtest.h>

using namespace Jova;

namespace {
int g_constructed = 0;

class OnceManager : public JVSingleton<OnceManager> {
public:
    int value = 0;

private:
    // The base creates the object and needs the private constructor.
    friend class JVSingleton<OnceManager>;
    OnceManager() { ++g_constructed; }
};
}  // namespace

TEST(JVSingleton, CreatedOnFirstReadAndNeverReplaced) {
    EXPECT_EQ(g_constructed, 0);
    OnceManager& first = OnceManager::SP();
    first.value = 7;
    EXPECT_EQ(g_constructed, 1);
    EXPECT_EQ(&OnceManager::SP(), &first);
    EXPECT_EQ(OnceManager::SP().value, 7);
    EXPECT_EQ(g_constructed, 1);
}
