#include "CallJavaStaticFunctionVoid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"

namespace {

class HostCallTest : public ::testing::Test {
protected:
    void SetUp() override { engine::HostBridge::reset(); }
    void TearDown() override { engine::HostBridge::reset(); }

    // Registers a host method that records its arguments.
    void hostHas(const char* method, const char* descriptor) {
        engine::HostBridge::registerStaticMethod(
            appActivityClassPath(), method, descriptor,
            [this](const engine::HostCall& call) { received.push_back(call.arguments); });
    }

    std::vector<std::vector<std::string>> received;
};

TEST_F(HostCallTest, ClassPathIsTheHostPackageAndTheActivity) {
    EXPECT_EQ(appActivityClassPath(), engine::HostBridge::javaPackage() + "/AppActivity");
}

TEST(ParamStringTest, OneStringPerArgument) {
    std::string productId = "918";
    EXPECT_EQ(ParamString(), "");
    EXPECT_EQ(ParamString("test_id"), "Ljava/lang/String;");
    EXPECT_EQ(ParamString(productId, "p1001"), "Ljava/lang/String;Ljava/lang/String;");
}

TEST_F(HostCallTest, SerialRequestReachesTheHostWithItsText) {
    hostHas("getSerialNumber", "(Ljava/lang/String;)V");
    engine::LogCapture log;
    CallJavaStaticFunctionVoid(appActivityClassPath(), "getSerialNumber", "test_id");
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"test_id"}}));
    EXPECT_TRUE(log.contains("call java function type: (Ljava/lang/String;)V"));
    EXPECT_EQ(engine::HostBridge::getLocalReferenceCount(), 0u) << "every local reference is deleted";
}

TEST_F(HostCallTest, TwoTextArgumentsKeepTheirOrder) {
    hostHas("pay", "(Ljava/lang/String;Ljava/lang/String;)V");
    const std::string productId = "932";
    char payCode[8] = "p1007";
    engine::LogCapture log;
    CallJavaStaticFunctionVoid(appActivityClassPath(), "pay", productId, payCode);
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"932", "p1007"}}));
    EXPECT_TRUE(log.contains("call java function type: (Ljava/lang/String;Ljava/lang/String;)V"));
    EXPECT_FALSE(log.contains("932")) << "arguments are never logged";
    EXPECT_FALSE(log.contains("p1007"));
    EXPECT_EQ(engine::HostBridge::getLocalReferenceCount(), 0u);
}

TEST_F(HostCallTest, FixedSizeFieldIsReadNoFurtherThanItsSize) {
    hostHas("pay", "(Ljava/lang/String;Ljava/lang/String;)V");
    // A pay code that fills its field exactly, with no terminator, followed by other data.
    struct {
        char productId[3];
        char payCode[5];
        char next[4];
    } order = {{'9', '1', '8'}, {'p', '1', '0', '0', '1'}, {'X', 'Y', 'Z', '\0'}};
    CallJavaStaticFunctionVoid(appActivityClassPath(), "pay", order.productId, order.payCode);
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"918", "p1001"}}));
    EXPECT_EQ(engine::HostBridge::getLocalReferenceCount(), 0u);
}

TEST_F(HostCallTest, MethodWithoutArguments) {
    hostHas("ping", "()V");
    CallJavaStaticFunctionVoid(appActivityClassPath(), "ping");
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(engine::HostBridge::getLocalReferenceCount(), 0u);
}

TEST_F(HostCallTest, MissingMethodCallsNothingAndLeavesNoReference) {
    hostHas("getSerialNumber", "(Ljava/lang/String;)V");
    engine::LogCapture log;
    CallJavaStaticFunctionVoid(appActivityClassPath(), "updateversion", "/data/qpk.zip");
    CallJavaStaticFunctionVoid(appActivityClassPath(), "getSerialNumber", "a", "b");  // wrong descriptor
    CallJavaStaticFunctionVoid(engine::HostBridge::classPath("Nowhere"), "getSerialNumber", "test_id");
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(engine::HostBridge::getLocalReferenceCount(), 0u);
}

TEST_F(HostCallTest, NullTextIsSentEmpty) {
    hostHas("updateversion", "(Ljava/lang/String;)V");
    const char* path = nullptr;
    CallJavaStaticFunctionVoid(appActivityClassPath(), "updateversion", path);
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{""}}));
}

}  // namespace
