/*
 * Runs the GoogleTest suite inside a Qt application; the offscreen platform must be chosen before
 * that application exists.
 */
#include "app/frame/errors/guarded_application.h"
#include "driver/offscreen.h"
#include "ui/look.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    kovanta::useOffscreen();
    testing::InitGoogleTest(&argc, argv);
    kovanta::GuardedApplication application(argc, argv);
    kovanta::applyLook();
    return RUN_ALL_TESTS();
}
