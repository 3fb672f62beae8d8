#pragma once
// The part of the Java Native Interface that the game's host calls use, for a process with no
// Java runtime: the host's static methods are handlers in the HostBridge registry, strings are
// objects of this layer, and every local reference is counted so that a leak shows in a test.
//
// The names are JNI's own, so host-call code reads exactly as it would against <jni.h>:
//
//   jstring arg = env->NewStringUTF("test_id");
//   jvalue args[1]; args[0].l = arg;
//   env->CallStaticVoidMethodA(info.classId, info.methodId, args);
//   env->DeleteLocalRef(arg);
//   env->DeleteLocalRef(info.classId);
//
// A JNIEnv belongs to one thread (HostBridge::getEnv() gives the calling thread's); local
// references made through it are valid until deleted or until that thread detaches. A reference
// that is not live (never made, deleted already, or made on another thread and gone) is refused
// with a log line instead of being used.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace engine {

class _jobject {
public:
    virtual ~_jobject() = default;
};
class _jstring : public _jobject {};
class _jclass : public _jobject {};
struct _jmethodID;

using jobject = _jobject*;
using jstring = _jstring*;
using jclass = _jclass*;
using jmethodID = _jmethodID*;
using jboolean = uint8_t;
using jint = int32_t;
using jlong = int64_t;
using jfloat = float;
using jdouble = double;
using jsize = jint;

union jvalue {
    jboolean z;
    jint i;
    jlong j;
    jfloat f;
    jdouble d;
    jobject l;
};

class JNIEnv {
public:
    explicit JNIEnv(std::string threadName);
    ~JNIEnv();  // deletes the references still held (logged: they were leaked)
    JNIEnv(const JNIEnv&) = delete;
    JNIEnv& operator=(const JNIEnv&) = delete;

    // A local reference to a host class, or nullptr (logged) when the registry has no method of
    // that class path.
    jclass FindClass(const char* classPath);
    // The id of a registered static method, or nullptr (logged). The id stays meaningful after
    // the class reference is deleted; a call through it after the method was unregistered is
    // refused.
    jmethodID GetStaticMethodID(jclass clazz, const char* name, const char* descriptor);
    // Runs the method's handler on this thread with the arguments its descriptor names.
    void CallStaticVoidMethodA(jclass clazz, jmethodID method, const jvalue* args);

    jstring NewStringUTF(const char* utf8);  // nullptr for nullptr
    jsize GetStringUTFLength(jstring s);
    // A copy of the text that stays valid until ReleaseStringUTFChars; nullptr for a bad reference.
    const char* GetStringUTFChars(jstring s, jboolean* isCopy);
    void ReleaseStringUTFChars(jstring s, const char* chars);

    void DeleteLocalRef(jobject ref);
    // Always false: a handler has no way to throw into the caller.
    jboolean ExceptionCheck() const { return 0; }

    // Local references made through this env and not deleted yet.
    size_t getLocalReferenceCount() const { return locals_.size(); }
    const std::string& getThreadName() const { return threadName_; }

private:
    jobject track(jobject ref);
    bool isLive(jobject ref, const char* operation) const;

    std::string threadName_;
    std::unordered_set<jobject> locals_;
    std::unordered_set<const char*> borrowedChars_;
};

}  // namespace engine
