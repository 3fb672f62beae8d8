#pragma once
// The bridge to the host application: the registry of the host's static methods and the steps
// game code takes to call one (find the method, make the string arguments, call, release the
// local references). On the device these steps reach the Java runtime; here the desktop host and
// the tests register a handler per method, keyed by class path, method name and descriptor.
//
// Host answers come back through the game's native entry points, which the host calls on threads
// of its own: HostThread runs such an answer on a fresh thread with its own JNIEnv.
//
// Thread safety: every member is safe on any thread. A handler runs on the thread that makes the
// call, with no lock of the bridge held (it may register methods or call the bridge again).
//
//   engine::HostBridge::registerStaticMethod(engine::HostBridge::classPath("AppActivity"),
//       "getSerialNumber", "(Ljava/lang/String;)V",
//       [](const engine::HostCall& call) { /* call.arguments[0] == "test_id" */ });
//
//   engine::HostMethodInfo info;
//   if (engine::HostBridge::findStaticMethod(info, cls, "getSerialNumber", "(Ljava/lang/String;)V")) {
//       ... NewStringUTF, CallStaticVoidMethodA, DeleteLocalRef (see Jni.h) ...
//   }

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/Jni.h"

namespace engine {

// What a handler receives: the method called and its arguments as text (an int or boolean
// argument as its decimal text or "true"/"false"; a null string as "").
struct HostCall {
    std::string classPath;
    std::string methodName;
    std::string descriptor;
    std::vector<std::string> arguments;
};

using HostHandler = std::function<void(const HostCall&)>;

// The result of a lookup: the calling thread's environment, a local reference to the class
// (the caller deletes it) and the method's id.
struct HostMethodInfo {
    JNIEnv* env = nullptr;
    jclass classId = nullptr;
    jmethodID methodId = nullptr;
};

class HostBridge {
public:
    HostBridge() = delete;

    // The Java package of the host classes with '/' separators (a build setting), and the class
    // path of one of its classes: classPath("AppActivity") is javaPackage() + "/AppActivity".
    static std::string javaPackage();
    static std::string classPath(const std::string& className);

    // Registers (or replaces) a static method. The descriptor's arguments may be strings
    // ("Ljava/lang/String;"), ints ("I") and booleans ("Z"); the result must be void. False,
    // logged, for any other descriptor or an empty name.
    static bool registerStaticMethod(const std::string& classPath, const std::string& methodName,
                                     const std::string& descriptor, HostHandler handler);
    static void unregisterStaticMethod(const std::string& classPath, const std::string& methodName,
                                       const std::string& descriptor);
    // Forgets every method and every recorded call (tests start from an empty host).
    static void reset();

    // Every call that reached a registered method, in order.
    static std::vector<HostCall> recordedCalls();
    static void clearRecordedCalls();

    // The lookup step of a host call: fills info and returns true when the class path has the
    // method with exactly this descriptor. Otherwise false, logged, and no reference is left.
    static bool findStaticMethod(HostMethodInfo& info, const char* classPath, const char* methodName,
                                 const char* descriptor);

    // The calling thread's environment, made on first use (a thread the host does not know is
    // attached implicitly, named "native").
    static JNIEnv* getEnv();
    // Attaches the calling thread under a name for its lifetime (as a worker that calls the host
    // does); detaching deletes the references the thread still holds, with a log line.
    static JNIEnv* attachCurrentThread(const char* name);
    static void detachCurrentThread();

    // Local references held by every thread's environment together.
    static size_t getLocalReferenceCount();
};

// A host thread that runs one answer with its own attached environment, as the host calls the
// game's native entry points. The destructor joins it. References the answer forgets to delete
// are deleted (and logged) when its thread detaches.
//
//   engine::HostThread answer([](engine::JNIEnv* env) {
//       engine::jstring id = env->NewStringUTF("SERIAL-1");
//       backId(env, nullptr, id);
//       env->DeleteLocalRef(id);
//   });
class HostThread {
public:
    explicit HostThread(std::function<void(JNIEnv*)> answer, std::string name = "host");
    ~HostThread();
    HostThread(const HostThread&) = delete;
    HostThread& operator=(const HostThread&) = delete;
    void join();

private:
    std::thread thread_;
};

}  // namespace engine
