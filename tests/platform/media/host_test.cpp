#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/MainThreadQueue.h"
#include "host/HostBridge.h"
#include "host/Jni.h"

namespace {

using engine::HostBridge;
using engine::HostCall;
using engine::HostMethodInfo;
using engine::HostThread;
using engine::JNIEnv;
using engine::jobject;
using engine::jstring;
using engine::jvalue;

// ---------------------------------------------------------------- the game's host call, as written
// against the bridge: descriptor from the arguments, lookup, one string per argument, call,
// release every local reference.

inline std::string ParamString() { return ""; }
template <typename... Rest>
std::string ParamString(const std::string&, const Rest&... rest) {
    return "Ljava/lang/String;" + ParamString(rest...);
}

inline void set_jvalue(JNIEnv*, jvalue*, std::vector<jobject>&) {}
template <typename... Rest>
void set_jvalue(JNIEnv* env, jvalue* values, std::vector<jobject>& refs, const std::string& first,
                const Rest&... rest) {
    jstring s = env->NewStringUTF(first.c_str());
    values[0].l = s;
    refs.push_back(s);
    set_jvalue(env, values + 1, refs, rest...);
}

template <typename... Args>
void CallJavaStaticFunctionVoid(const std::string& classPath, const std::string& methodName, const Args&... args) {
    std::string descriptor = "(" + ParamString(std::string(args)...) + ")V";
    ENGINE_LOGD("call java function type: %s", descriptor.c_str());
    HostMethodInfo info;
    if (!HostBridge::findStaticMethod(info, classPath.c_str(), methodName.c_str(), descriptor.c_str())) {
        return;
    }
    jvalue* values = new jvalue[sizeof...(Args) + 1];
    std::vector<jobject> refs;
    set_jvalue(info.env, values, refs, std::string(args)...);
    info.env->CallStaticVoidMethodA(info.classId, info.methodId, values);
    for (jobject ref : refs) info.env->DeleteLocalRef(ref);
    info.env->DeleteLocalRef(info.classId);
    delete[] values;
}

// ---------------------------------------------------------------- fixture

class Host : public ::testing::Test {
protected:
    Host() {
        HostBridge::reset();
        engine::MainThreadQueue::getInstance()->clear();
        activity = HostBridge::classPath("AppActivity");
        HostBridge::registerStaticMethod(activity, "getSerialNumber", "(Ljava/lang/String;)V", record());
        HostBridge::registerStaticMethod(activity, "pay", "(Ljava/lang/String;Ljava/lang/String;)V", record());
        HostBridge::registerStaticMethod(activity, "updateversion", "(Ljava/lang/String;)V", record());
        HostBridge::registerStaticMethod(activity, "ping", "()V", record());
    }
    ~Host() override { HostBridge::reset(); }

    engine::HostHandler record() {
        return [this](const HostCall& call) {
            std::lock_guard<std::mutex> lock(mutex);
            seen.push_back(call);
        };
    }

    std::string activity;
    std::mutex mutex;
    std::vector<HostCall> seen;
};

TEST_F(Host, TheJavaPackageIsABuildSetting) {
    EXPECT_EQ(HostBridge::javaPackage(), LL_HOST_JAVA_PACKAGE);
    EXPECT_EQ(activity, std::string(LL_HOST_JAVA_PACKAGE) + "/AppActivity");
}

TEST_F(Host, LookupFindsOnlyRegisteredMethodsAndLeavesNoReferenceOnFailure) {
    struct Case {
        const char* name;
        std::string classPath;
        const char* method;
        const char* descriptor;
        bool found;
    } cases[] = {
        {"registered", activity, "getSerialNumber", "(Ljava/lang/String;)V", true},
        {"two strings", activity, "pay", "(Ljava/lang/String;Ljava/lang/String;)V", true},
        {"unknown class", HostBridge::classPath("NoSuchActivity"), "getSerialNumber", "(Ljava/lang/String;)V", false},
        {"unknown method", activity, "getImei", "(Ljava/lang/String;)V", false},
        {"other descriptor", activity, "getSerialNumber", "()V", false},
        {"other package", "com/other/AppActivity", "pay", "(Ljava/lang/String;Ljava/lang/String;)V", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture capture;
        HostMethodInfo info;
        EXPECT_EQ(HostBridge::findStaticMethod(info, c.classPath.c_str(), c.method, c.descriptor), c.found);
        if (c.found) {
            EXPECT_NE(info.env, nullptr);
            EXPECT_NE(info.classId, nullptr);
            EXPECT_NE(info.methodId, nullptr);
            EXPECT_EQ(HostBridge::getLocalReferenceCount(), 1u);  // the class reference
            info.env->DeleteLocalRef(info.classId);
        } else {
            EXPECT_EQ(info.classId, nullptr);
            EXPECT_TRUE(capture.contains("not found"));
        }
        EXPECT_EQ(HostBridge::getLocalReferenceCount(), 0u);
    }
}

TEST_F(Host, StringArgumentsArriveInOrderAndReferencesGoBackToZero) {
    CallJavaStaticFunctionVoid(activity, "getSerialNumber", "test_id");
    CallJavaStaticFunctionVoid(activity, "pay", "101", "P0001");
    CallJavaStaticFunctionVoid(activity, "updateversion", "/data/user/qpk-debug.apk");
    CallJavaStaticFunctionVoid(activity, "ping");
    CallJavaStaticFunctionVoid(activity, "pay", "充值", "");
    CallJavaStaticFunctionVoid(activity, "notThere", "x");  // calls nothing

    struct Expected {
        const char* method;
        std::vector<std::string> arguments;
    } expected[] = {
        {"getSerialNumber", {"test_id"}},
        {"pay", {"101", "P0001"}},
        {"updateversion", {"/data/user/qpk-debug.apk"}},
        {"ping", {}},
        {"pay", {"充值", ""}},
    };
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(expected[i].method);
        EXPECT_EQ(seen[i].classPath, activity);
        EXPECT_EQ(seen[i].methodName, expected[i].method);
        EXPECT_EQ(seen[i].arguments, expected[i].arguments);
    }
    EXPECT_EQ(HostBridge::recordedCalls().size(), seen.size());
    EXPECT_EQ(HostBridge::getLocalReferenceCount(), 0u);
    EXPECT_EQ(HostBridge::getEnv()->getLocalReferenceCount(), 0u);
}

TEST_F(Host, AForgottenLocalReferenceIsVisible) {
    HostMethodInfo info;
    ASSERT_TRUE(HostBridge::findStaticMethod(info, activity.c_str(), "getSerialNumber", "(Ljava/lang/String;)V"));
    jvalue arg;
    arg.l = info.env->NewStringUTF("test_id");
    info.env->CallStaticVoidMethodA(info.classId, info.methodId, &arg);
    info.env->DeleteLocalRef(info.classId);  // the string is not deleted
    EXPECT_EQ(HostBridge::getLocalReferenceCount(), 1u);
    info.env->DeleteLocalRef(arg.l);
    EXPECT_EQ(HostBridge::getLocalReferenceCount(), 0u);
}

TEST_F(Host, DeadOrForeignReferencesAreRefusedNotUsed) {
    JNIEnv* env = HostBridge::getEnv();
    HostMethodInfo info;
    ASSERT_TRUE(HostBridge::findStaticMethod(info, activity.c_str(), "getSerialNumber", "(Ljava/lang/String;)V"));

    // A string deleted already.
    jvalue arg;
    arg.l = env->NewStringUTF("gone");
    env->DeleteLocalRef(arg.l);
    {
        engine::LogCapture capture;
        env->DeleteLocalRef(arg.l);  // twice
        env->CallStaticVoidMethodA(info.classId, info.methodId, &arg);
        EXPECT_EQ(capture.lines().size(), 2u);
    }
    // A string that belongs to another thread's environment.
    jstring foreign = nullptr;
    HostThread other([&](JNIEnv* otherEnv) {
        foreign = otherEnv->NewStringUTF("elsewhere");
        jvalue a;
        a.l = foreign;
        engine::LogCapture capture;
        env->CallStaticVoidMethodA(info.classId, info.methodId, &a);  // wrong thread's env
        otherEnv->DeleteLocalRef(foreign);
    });
    other.join();
    EXPECT_TRUE(seen.empty());

    // A method id whose method was unregistered after the lookup.
    HostBridge::unregisterStaticMethod(activity, "getSerialNumber", "(Ljava/lang/String;)V");
    arg.l = env->NewStringUTF("late");
    {
        engine::LogCapture capture;
        env->CallStaticVoidMethodA(info.classId, info.methodId, &arg);
        EXPECT_TRUE(capture.contains("no longer registered"));
    }
    env->DeleteLocalRef(arg.l);
    env->DeleteLocalRef(info.classId);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(HostBridge::getLocalReferenceCount(), 0u);
}

TEST_F(Host, OnlyStringIntAndBooleanArgumentsWithAVoidResultRegister) {
    struct Case {
        const char* descriptor;
        bool accepted;
    } cases[] = {
        {"()V", true},
        {"(Ljava/lang/String;IZ)V", true},
        {"(I)I", false},
        {"(Ljava/lang/Object;)V", false},
        {"(Ljava/lang/String)V", false},
        {"(Ljava/lang/String;", false},
        {"()", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.descriptor);
        engine::LogCapture capture;
        EXPECT_EQ(HostBridge::registerStaticMethod(activity, "m", c.descriptor, nullptr), c.accepted);
        EXPECT_EQ(capture.lines().empty(), c.accepted);
    }
    HostBridge::registerStaticMethod(activity, "mixed", "(Ljava/lang/String;IZ)V", record());
    HostMethodInfo info;
    ASSERT_TRUE(HostBridge::findStaticMethod(info, activity.c_str(), "mixed", "(Ljava/lang/String;IZ)V"));
    jvalue args[3];
    args[0].l = nullptr;  // a null string reads as ""
    args[1].i = -7;
    args[2].z = 1;
    info.env->CallStaticVoidMethodA(info.classId, info.methodId, args);
    info.env->DeleteLocalRef(info.classId);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].arguments, (std::vector<std::string>{"", "-7", "true"}));
}

// The serial request answered later on a host thread, as the real host does: the native entry
// copies the text and posts it to the main thread.
std::string deliveredSerial;
void backIdForTest(JNIEnv* env, jobject, jstring id) {
    const char* text = env->GetStringUTFChars(id, nullptr);
    std::string copy = text ? text : "";
    env->ReleaseStringUTFChars(id, text);
    engine::MainThreadQueue::getInstance()->post([copy] { deliveredSerial = copy; });
}

TEST_F(Host, AnswersArriveFromAHostThreadThroughTheMainThreadQueue) {
    deliveredSerial.clear();
    std::vector<std::unique_ptr<HostThread>> answers;
    std::string answeredOn;
    HostBridge::registerStaticMethod(activity, "getSerialNumber", "(Ljava/lang/String;)V", [&](const HostCall&) {
        answers.push_back(std::make_unique<HostThread>(
            [&](JNIEnv* env) {
                answeredOn = env->getThreadName();
                jstring id = env->NewStringUTF("SERIAL-0042");
                backIdForTest(env, nullptr, id);
                env->DeleteLocalRef(id);
                env->NewStringUTF("forgotten");  // freed at detach
            },
            "host-answer"));
    });
    CallJavaStaticFunctionVoid(activity, "getSerialNumber", "test_id");
    EXPECT_EQ(deliveredSerial, "");  // nothing reaches the game before the main thread drains

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (deliveredSerial.empty() && std::chrono::steady_clock::now() < deadline) {
        engine::MainThreadQueue::getInstance()->drain();
        std::this_thread::yield();
    }
    engine::LogCapture capture;
    for (auto& a : answers) a->join();
    EXPECT_EQ(deliveredSerial, "SERIAL-0042");
    EXPECT_EQ(answeredOn, "host-answer");
    EXPECT_EQ(HostBridge::getLocalReferenceCount(), 0u);
}

TEST_F(Host, AWorkerAttachedByNameGetsItsOwnEnvironment) {
    std::string name;
    bool sameAsMain = true;
    JNIEnv* mainEnv = HostBridge::getEnv();
    std::thread worker([&] {
        JNIEnv* env = HostBridge::attachCurrentThread("Resource Load");
        name = env->getThreadName();
        sameAsMain = env == mainEnv;
        CallJavaStaticFunctionVoid(activity, "ping");
        HostBridge::detachCurrentThread();
    });
    worker.join();
    EXPECT_EQ(name, "Resource Load");
    EXPECT_FALSE(sameAsMain);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(HostBridge::getLocalReferenceCount(), 0u);
}

}  // namespace
