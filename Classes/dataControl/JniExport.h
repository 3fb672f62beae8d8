#pragma once
// Names the native entries the host's Java classes bind to. The Java runtime finds a native method
// by the symbol Java_<package>_<Class>_<method>, the package being the host's Java package (a
// build setting) with '/' written '_' and '_' written "_1"; the build hands it over already
// converted as LL_HOST_JNI_PACKAGE.
//
//   extern "C" engine::jint JNI_FUNCTION(AppActivity, onKey)(engine::JNIEnv*, engine::jobject,
//                                                             engine::jint, engine::jint);

#ifndef LL_HOST_JNI_PACKAGE
#define LL_HOST_JNI_PACKAGE org_landlords_game
#endif

#define LL_JNI_NAME_PASTE(package, cls, method) Java_##package##_##cls##_##method
#define LL_JNI_NAME(package, cls, method) LL_JNI_NAME_PASTE(package, cls, method)
#define JNI_FUNCTION(cls, method) LL_JNI_NAME(LL_HOST_JNI_PACKAGE, cls, method)
