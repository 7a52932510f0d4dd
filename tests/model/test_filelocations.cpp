/*
 * Checks the default paths InitFileLocations fills in and the length limit FormatJobDate keeps in
 * several locales. The expected paths are built from the temporary environment's own folder, so
 * the environment must exist before the locations are initialised.
 */
#include "filelocations.h"
#include "jobdate.h"
#include "settingskeys.h"
#include "tempenvironment.h"

#include <gtest/gtest.h>

using namespace sorvo;
using sorvo::testing::TTempEnvironment;

TEST(FileLocations, Defaults) {
    TTempEnvironment env;
    TFileLocations l;
    InitFileLocations(l);
    const QString shared = env.Path() + "/shared/Fernhold Vale Partners/Sorvo70/Materials";
    const QString user = env.Path() + "/user/Fernhold Vale Partners/Sorvo70/Materials";
    EXPECT_EQ(l.LibraryMaterialsFile, shared + "/Sorvo Materials.xml");
    EXPECT_EQ(l.LibraryCoresFile, shared + "/Sorvo Cores.xml");
    EXPECT_EQ(l.FactoryGlazingFile, shared + "/Program files/Factory Glazing.xml");
    EXPECT_EQ(l.UserAbsorptionFile, user + "/User Absorption.xml");
    // Both backups lie under the shared folder, the one of the user's profiles included.
    EXPECT_EQ(l.BackUpLibraryFlooringFile, shared + "/Back up/SORVO Flooring Backup.xml");
    EXPECT_EQ(l.BackUpUserProfileFile, shared + "/Back up/User Profile Backup.xml");
}

TEST(JobDate, FitsNineCharactersWithoutCuttingDigits) {
    // Day 31, month 12 and year 26 share no digit pair, so finding "31" and "26" shows that
    // neither was cut.
    const QDate d(2026, 12, 31);
    for (const char* name :
         {"en_US", "en_GB", "de_DE", "fr_FR", "sv_SE", "pl_PL", "zh_TW", "es_ES"}) {
        const QString t = FormatJobDate(d, QLocale(QString::fromLatin1(name)));
        EXPECT_LE(t.size(), kJobDateLength) << name << " " << t.toStdString();
        EXPECT_TRUE(t.contains("26")) << name << " " << t.toStdString();
        EXPECT_TRUE(t.contains("31")) << name << " " << t.toStdString();
    }
}
