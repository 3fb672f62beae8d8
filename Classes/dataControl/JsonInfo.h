#pragma once
// One row of a packaged JSON data table, as getJsonData reads it. The record has one section per
// table; a reader fills only its own table's section and leaves the others as they are. Field
// names are the table's keys letter for letter (misspellings included: they are what the files
// say). A new record holds 0 and empty texts everywhere. The caller owns the record; it is not
// shared between threads while a reader fills it.
//
//   JsonInfo info;
//   getJsonData::parseRobotJSON(row, &info);
//   seatName = info.robot.robotname;

#include <string>

struct JsonInfo {
    struct Hall {
        int id = 0;
        std::string name;
        int lowest_score = 0;
        int game_multiple = 0;
        int min_money = 0;
        int max_money = 0;
        std::string Image_model_title;
        std::string Image_model_pic;
        std::string Image_model_score;
        std::string Image_model_limit;
        std::string Image_star_pic;
        int Image_star_number = 0;
        int home_money = 0;
        std::string game_bg;
        int virtul_min = 0;
        int virtul_max = 0;
        int virtul_time = 0;
        int virtul_max_number = 0;
        std::string game_bg_music;
        std::string game_poker_big;
        std::string game_poker_middle;
        std::string game_poker_small;
    };

    struct Event {
        int id = 0;
        std::string name;
        std::string image_title;
        std::string image_pic;
        std::string image_limit;
        int min_score = 0;
        int style = 0;
        int virtul_min = 0;
        int virtul_max = 0;
        int virtul_time = 0;
        int virtul_max_number = 0;
        std::string game_bg_music;
        std::string event_icon;
        std::string event_title_pic;
        std::string event_over_hint;
        std::string game_poker_big;
        std::string game_poker_middle;
        std::string game_poker_small;
    };

    struct Recharge {
        int id = 0;
        std::string name;
        int rmb_price = 0;
        int game_glod_number = 0;
        std::string money_pic;
        int is_free = 0;
        std::string free_tag_pic;
        std::string btn_price_pic;
        std::string btn_price_press_pic;
        std::string btn_full_price_pic;
        std::string armature_location;  // "x,y", turned into a point by the data-table store
    };

    struct Title {
        int id = 0;
        std::string name;
        int max_title_score = 0;
        std::string title_pic;
    };

    struct Webnet {
        int id = 0;
        std::string net_id;
    };

    struct Achievement {
        int id = 0;
        std::string title;
        std::string title_grey;
        std::string title2;
        std::string text;
        std::string icon;
        std::string GreyIcon;
        int award = 0;
        int type = 0;
        int param = 0;
    };

    struct Head {
        int id = 0;
        std::string pic;
        int lock_type = 0;  // 0 no lock, 1 unlocking costs need_money, 3 described by lock_describle
        std::string lock_type_pic;
        std::string lock_describle;
        std::string head_voice;
        std::string head_voice_lable;
        int voice_type = 0;
        int need_money = 0;
        int sex = 0;
    };

    struct Robot {
        int id = 0;  // the computer player's head id (100 or more)
        std::string robotname;
        int min_money = 0;
        int max_money = 0;
        std::string rob_head;
        int rob_sex = 0;
        int rob_type = 0;
    };

    struct Effect {
        int id = 0;
        float scale = 0;
        float pos_start_x = 0;  // fractions of the visible width and height
        float pos_start_y = 0;
        float pos_end_x = 0;
        float pos_end_y = 0;
        float delay_time = 0;  // seconds
    };

    struct Sweepstake {
        int id = 0;
        std::string image1;
        std::string image2;
    };

    struct FaceMusic {
        int id = 0;
        std::string face_path;
    };

    Hall hall;
    Event event;
    Recharge recharge;
    Title title;
    Webnet webnet;
    Achievement achievement;
    Head head;
    Robot robot;
    Effect effect;
    Sweepstake sweepstake;
    FaceMusic facemusic;
};
