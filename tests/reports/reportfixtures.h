// What the report windows' tests share: the report cores' fixtures (core/reportfixtures.h),
// with the windows' application object behind ReportApp().
#pragma once

#include "core/reportfixtures.h"
#include "testapp.h"
