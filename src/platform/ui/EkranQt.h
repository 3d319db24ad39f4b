#pragma once
// Whether Qt's platform, once started, found a screen to place windows on: one that starts
// without any (a frame buffer device that is not there) would place the first window nowhere.
namespace orvik {

bool QtMaEkran();

} // namespace orvik
