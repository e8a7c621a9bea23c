// The share button's action: a picture of the app as it is now (a screenshot the game takes
// at the end of the frame), with the subject "Quillmate 3D" and a line with the store page,
// offered to the platform's share sheet, or to the share panel where there is none.
#pragma once

#include "platform/object/Component.h"

#include <string>

class NativeSharing : public platform::Component {
public:
    static constexpr const char* kSubject = "Quillmate 3D";
    static constexpr const char* kPictureName = "Quillmate.png";

    // The attached picture's path; the data folder's "Quillmate.png" when left empty.
    std::string filePath;

    // "Quillmate: Reminds your childhood! ... Free install: " and the store page.
    static std::string ShareText();

    void OnClick();

private:
    platform::Routine ShareAfterFrame();
    std::string PicturePath() const;
};
