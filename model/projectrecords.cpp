/*
 * Resets the job header and the receiving room in place; InitSimpleRoom passes each surface
 * through InitSoundAbsorption, and whatever a reset does not assign, such as the date, keeps its
 * earlier value.
 */
#include "projectrecords.h"

namespace sorvo {

void ClearJobInfo(TJobInfo& job) {
    job.JobNo = " ";
    job.JobName = " ";
    job.Initials = " ";
    for (auto& line : job.Notes) line = "";
}

void InitSoundAbsorption(TSoundAbsorption& surface) {
    surface.Text1.clear();
    surface.Text2.clear();
    surface.Text3.clear();
    surface.Kind = 0;
    surface.Area = 1.0;
    for (int b = 2; b <= 8; ++b) surface.Coefficients[static_cast<size_t>(b)] = 0.1;
}

void InitSimpleRoom(TSimpleRoom& room, double rt, double v) {
    room.Volume = v;
    room.ReverberationTimes.fill(rt);
    for (auto& s : room.Surfaces) InitSoundAbsorption(s);
}

} // namespace sorvo
