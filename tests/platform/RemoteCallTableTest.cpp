// The game's table of remote calls, held to every edge of every argument: the first and last
// value of each range are taken, one before and one past are refused, as are calls that reach
// the wrong device, have the wrong number of arguments or arguments of the wrong type.
#include <gtest/gtest.h>

#include <limits>

#include "platform/RemoteCallTable.h"

namespace platform {
namespace {

class CallTable : public ::testing::Test {
 protected:
  CallTable()
      : table_(
            RemoteCallTable::Load(std::string(MORRIS_ASSET_DIR) + "/Settings/remote-calls.json")) {}

  // A call of `method` as the other device sends it, every argument at its minimum.
  RemoteCall Valid(const std::string& method, const RemoteCallTable::Entry& entry) const {
    RemoteCall call{method, {}, false, entry.target};
    call.args.reserve(entry.args.size());
    for (const auto& arg : entry.args)
      call.args.emplace_back(std::in_place_type<int>, int(arg.min));
    return call;
  }

  RemoteCallTable table_;
};

TEST_F(CallTable, EveryArgumentTakesItsRangeAndNothingPastEitherEnd) {
  for (const auto& [method, entry] : table_.entries()) {
    for (std::size_t i = 0; i < entry.args.size(); ++i) {
      const auto& arg = entry.args[i];
      for (long long value :
           {arg.min - 1, arg.min, arg.min + 1, arg.max - 1, arg.max, arg.max + 1}) {
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
          continue;  // the wire cannot carry it as an int
        }
        RemoteCall call = Valid(method, entry);
        call.args[i] = int(value);
        EXPECT_EQ(table_.Accepts(call), value >= arg.min && value <= arg.max)
            << method << " argument " << i << " = " << value;
      }
    }
  }
}

TEST_F(CallTable, CallsOfTheWrongShapeOrForAnotherDeviceAreRefused) {
  ASSERT_FALSE(table_.entries().empty());
  for (const auto& [method, entry] : table_.entries()) {
    SCOPED_TRACE(method);
    RemoteCall call = Valid(method, entry);
    EXPECT_TRUE(table_.Accepts(call));

    RemoteCall own = call;
    own.fromThisDevice = true;
    // This device's copy comes back only of a call to both.
    EXPECT_EQ(table_.Accepts(own), entry.target == CallTarget::kAll);

    RemoteCall elsewhere = call;
    elsewhere.target = entry.target == CallTarget::kAll ? CallTarget::kOther : CallTarget::kAll;
    EXPECT_FALSE(table_.Accepts(elsewhere));

    RemoteCall longer = call;
    longer.args.emplace_back(std::in_place_type<int>, 0);
    EXPECT_FALSE(table_.Accepts(longer));
    if (!call.args.empty()) {
      RemoteCall shorter = call;
      shorter.args.pop_back();
      EXPECT_FALSE(table_.Accepts(shorter));
      RemoteCall text = call;
      text.args.back() = std::string("1");
      EXPECT_FALSE(table_.Accepts(text));
      RemoteCall fraction = call;
      fraction.args.back() = 1.5f;
      EXPECT_FALSE(table_.Accepts(fraction));
    }
  }
  EXPECT_FALSE(table_.Accepts(RemoteCall{"ShowWinResult", {}, false, CallTarget::kAll}));
}

// One entry "Call" to the other device with the given arguments, as the table's file spells it.
nlohmann::json TableWith(const char* args, const char* target = "other",
                         const char* name = "Call") {
  return nlohmann::json::parse(std::string(R"({"calls": [{"name": ")") + name +
                               R"(", "target": ")" + target + R"(", "args": )" + args + "}]}");
}

TEST(CallTableFile, EntriesOutsideTheirTypesAreRefusedAndTheEdgesTaken) {
  const struct {
    const char* why;
    nlohmann::json data;
  } refused[] = {
      {"no list", nlohmann::json::parse(R"({"call": []})")},
      {"a list that is no list", nlohmann::json::parse(R"({"calls": {}})")},
      {"no name", TableWith("[]", "other", "")},
      {"an unknown target", TableWith("[]", "host")},
      {"an unknown type", TableWith(R"([{"type": "short"}])")},
      {"a byte past 255", TableWith(R"([{"type": "byte", "min": 0, "max": 256}])")},
      {"a byte below 0", TableWith(R"([{"type": "byte", "min": -1, "max": 2}])")},
      {"an int past its type", TableWith(R"([{"type": "int", "min": 0, "max": 2147483648}])")},
      {"a range upside down", TableWith(R"([{"type": "byte", "min": 3, "max": 2}])")},
  };
  for (const auto& c : refused) EXPECT_THROW(RemoteCallTable{c.data}, std::runtime_error) << c.why;

  const RemoteCallTable edges{TableWith(
      R"([{"type": "byte", "min": 0, "max": 255}, {"type": "int", "min": 7, "max": 7}])", "all")};
  EXPECT_TRUE(edges.Accepts(RemoteCall{"Call", {0, 7}, false, CallTarget::kAll}));
  EXPECT_TRUE(edges.Accepts(RemoteCall{"Call", {255, 7}, false, CallTarget::kAll}));
  EXPECT_FALSE(edges.Accepts(RemoteCall{"Call", {0, 8}, false, CallTarget::kAll}));
}

}  // namespace
}  // namespace platform
