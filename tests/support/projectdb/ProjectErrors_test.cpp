#include <gtest/gtest.h>

#include <string>

#include "ProjectFixture.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectDatabase.h"

namespace {

using VqProject::CStatement;
using vqtest::ProjectTest;

// A transaction that fails says what failed and why, and leaves nothing of its changes;
// never an empty text, "not an error" or "no such savepoint".
TEST_F(ProjectTest, AFailedTransactionSaysWhatFailedAndWhy) {
    Open();
    VqProject::CProjectDatabase& db = *CConnectManager::Instance()->Database();
    const struct {
        const char* what;
        const char* sql;  // run inside the transaction after one floor is stored
        const char* reason;
    } cases[] = {
        {"a broken constraint", "INSERT INTO floor (floor_id) VALUES (NULL)", "constraint failed"},
        {"a statement that is no SQL", "INSERT INTO nowhere VALUES (1)", "no such table"},
        {"a transaction that its body ended", "ROLLBACK", "rolled back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool kept = db.InTransaction([&] {
            CStatement floor(db,
                             "INSERT INTO floor (floor_id, floor_name, dwg_name, sort_index) "
                             "VALUES (9, 'F9', 'F9.dwg', 9)");
            return floor.Run() && CStatement(db, c.sql).Run();
        });
        EXPECT_FALSE(kept);
        const std::string error = db.LastError().ToUtf8();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        for (const char* wrong : {"not an error", "no such savepoint"}) {
            EXPECT_EQ(error.find(wrong), std::string::npos) << error;
        }
        CStatement count(db, "SELECT count(*) FROM floor WHERE floor_id = 9");
        ASSERT_TRUE(count.Next());
        EXPECT_EQ(count.Int(0), 0) << "rolled back";
        EXPECT_TRUE(db.InTransaction([] { return true; })) << "the next one works";
    }
}

}  // namespace
