// The type and sub-type tables: codes found by text (the last match wins), the lists'
// items, and the items each partition type starts with.
#include "sontables.h"

#include <gtest/gtest.h>

using namespace sorvo;

TEST(SONTables, CodesAreTheLastPositionOfTheName) {
    struct Case {
        const char* Text;
        std::optional<int> Type;
        std::optional<int> SubType;
    };
    const Case cases[] = {
        {"Slab", 0, std::nullopt},
        {"Roof", 1, std::nullopt},
        {"Wall", 6, 40}, // a type and a sub-type of the same name
        {"Window", 9, std::nullopt},
        {"Absorption", 14, std::nullopt},
        {"blank", 8, std::nullopt},
        {"Drywall", std::nullopt, 21},
        {"Single leaf", std::nullopt, 33}, // at 22 and 33
        {"Face brick", std::nullopt, 7},
        {"Floor", std::nullopt, 42},
        {"Hollow Core", std::nullopt, 15},
        {"17", std::nullopt, 17}, // a position without a sub-type holds its number
        {"wall", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SONTypeCode(QString::fromLatin1(c.Text)), c.Type) << c.Text;
        EXPECT_EQ(SONSubTypeCode(QString::fromLatin1(c.Text)), c.SubType) << c.Text;
    }
}

TEST(SONTables, TheTypeListSkipsBlank) {
    for (int item = 0; item < kTypeItemCount; ++item) {
        const std::optional<int> code = SONTypeCode(QString::fromLatin1(TypeItems()[item]));
        ASSERT_TRUE(code) << item;
        EXPECT_EQ(*code, item < 8 ? item : item + 1) << TypeItems()[item];
    }
}

TEST(SONTables, EverySubTypeItemHasACode) {
    for (int item = 0; item < kSubTypeItemCount; ++item)
        EXPECT_TRUE(SONSubTypeCode(QString::fromLatin1(SubTypeItems()[item]))) << item;
    // Both "Single leaf" items give 33.
    EXPECT_STREQ(SubTypeItems()[15], "Single leaf");
    EXPECT_STREQ(SubTypeItems()[21], "Single leaf");
}

TEST(SONTables, StartItemsByPartitionType) {
    struct Case {
        int Partition;
        const char* Type;
        const char* SubType;
    };
    // A floor starts as a roof: the outside program has no floor type.
    const Case cases[] = {{0, "Wall", "Drywall"},
                          {1, "Suspended ceiling", "Ceiling"},
                          {2, "Roof", "Floor"},
                          {3, "Roof", "Single leaf"},
                          {4, "Window", "Single leaf"}};
    for (const Case& c : cases) {
        const std::optional<TTypeItems> items = TypeItemsFor(c.Partition);
        ASSERT_TRUE(items) << c.Partition;
        EXPECT_STREQ(TypeItems()[items->Type], c.Type) << c.Partition;
        EXPECT_STREQ(SubTypeItems()[items->SubType], c.SubType) << c.Partition;
    }
    EXPECT_FALSE(TypeItemsFor(5));
    EXPECT_FALSE(TypeItemsFor(-1));
}
