<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>AudiogramLegend</name>
    <message>
        <source>Right ear:</source>
        <translation>گوش راست:</translation>
    </message>
    <message>
        <source>air</source>
        <translation>هوایی</translation>
    </message>
    <message>
        <source>air, masked</source>
        <translation>هوایی، با ماسکینگ</translation>
    </message>
    <message>
        <source>bone</source>
        <translation>استخوانی</translation>
    </message>
    <message>
        <source>bone, masked</source>
        <translation>استخوانی، با ماسکینگ</translation>
    </message>
    <message>
        <source>Left ear:</source>
        <translation>گوش چپ:</translation>
    </message>
    <message>
        <source>no response at the level drawn</source>
        <translation>بدون پاسخ در سطح رسم‌شده</translation>
    </message>
    <message>
        <source>%1, no response</source>
        <translation>%1، بدون پاسخ</translation>
    </message>
    <message>
        <source>third series of the audiometer, levels only</source>
        <translation>سری سوم ادیومتر، فقط سطح‌ها</translation>
    </message>
</context>
<context>
    <name>AuditChain</name>
    <message>
        <source>row %1 was inserted after the trail&apos;s last row %2</source>
        <translation>سطر %1 پس از آخرین سطر سابقه، سطر %2، افزوده شده است</translation>
    </message>
    <message>
        <source>row %1 was removed</source>
        <translation>سطر %1 حذف شده است</translation>
    </message>
    <message>
        <source>row %1 is there twice</source>
        <translation>سطر %1 دو بار آمده است</translation>
    </message>
    <message>
        <source>row %1 was changed</source>
        <translation>سطر %1 تغییر کرده است</translation>
    </message>
    <message>
        <source>a row was inserted or removed before row %1</source>
        <translation>پیش از سطر %1 سطری افزوده یا حذف شده است</translation>
    </message>
    <message>
        <source>row %1 was removed: the trail ends at row %2, its head says %3</source>
        <translation>سطر %1 حذف شده است: سابقه در سطر %2 تمام می‌شود و سرِ آن %3 می‌گوید</translation>
    </message>
    <message>
        <source>row %1 was changed: its hash is not the one the trail&apos;s head keeps</source>
        <translation>سطر %1 تغییر کرده است: چکیدهٔ آن همانی نیست که سرِ سابقه نگه می‌دارد</translation>
    </message>
    <message>
        <source>rows %1 to %2 were removed: a PC recorded the trail up to row %2</source>
        <translation>سطرهای %1 تا %2 حذف شده‌اند: رایانه‌ای سابقه را تا سطر %2 ثبت کرده بود</translation>
    </message>
    <message>
        <source>the trail was rewritten up to row %1: a PC recorded another hash there</source>
        <translation>سابقه تا سطر %1 بازنویسی شده است: رایانه‌ای چکیدهٔ دیگری در آن‌جا ثبت کرده بود</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>the audit trail could not be read</source>
        <translation>سابقهٔ رویدادها خوانده نشد</translation>
    </message>
</context>
<context>
    <name>CABLB2</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>CAbcme</name>
    <message>
        <source>Prolix</source>
        <translation>طولانی‌تر</translation>
    </message>
    <message>
        <source>Brife</source>
        <translation>کوتاه‌تر</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>برابر</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Primary Test</source>
        <translation>آزمون اولیه</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Companion of the ZR70 clinical audiometer</source>
        <translation>همراه ادیومتر بالینی ZR70</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>نسخهٔ %1</translation>
    </message>
    <message>
        <source>Hearing tests, audiograms and report forms</source>
        <translation>آزمون‌های شنوایی، ادیوگرام‌ها و فرم‌های گزارش</translation>
    </message>
</context>
<context>
    <name>CAcquisition</name>
    <message>
        <source>USB receive packet error: %x,%x,%x,%x,</source>
        <translation>خطای دریافت بستهٔ USB: %x,%x,%x,%x,</translation>
    </message>
    <message>
        <source>The ZR70 did not answer in time while Kel was reading %1.</source>
        <translation>‏ZR70 هنگامی که Kel %1 را می‌خواند به‌موقع پاسخ نداد.</translation>
    </message>
    <message>
        <source>The ZR70&apos;s answer for %1 came with a wrong checksum: Kel took its values as they came. Check them on the page, or read again.</source>
        <translation>پاسخ ZR70 برای %1 با مجموع کنترلی نادرست رسید: Kel مقادیر آن را همان‌طور که رسید پذیرفت. آن‌ها را در صفحه بررسی کنید یا دوباره بخوانید.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>‏%1 و %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>pure-tone audiometry</source>
        <translation>ادیومتری تون خالص</translation>
    </message>
    <message>
        <source>Reading pure-tone audiometry...</source>
        <translation>در حال خواندن ادیومتری تون خالص...</translation>
    </message>
    <message>
        <source>speech audiometry</source>
        <translation>ادیومتری گفتاری</translation>
    </message>
    <message>
        <source>Reading speech audiometry...</source>
        <translation>در حال خواندن ادیومتری گفتاری...</translation>
    </message>
    <message>
        <source>tone decay</source>
        <translation>زوال تون</translation>
    </message>
    <message>
        <source>Reading tone decay...</source>
        <translation>در حال خواندن زوال تون...</translation>
    </message>
    <message>
        <source>SISI</source>
        <translation>SISI</translation>
    </message>
    <message>
        <source>Reading SISI...</source>
        <translation>در حال خواندن SISI...</translation>
    </message>
    <message>
        <source>ABLB</source>
        <translation>ABLB</translation>
    </message>
    <message>
        <source>Reading ABLB...</source>
        <translation>در حال خواندن ABLB...</translation>
    </message>
    <message>
        <source>Read: %1.</source>
        <translation>خوانده شد: %1.</translation>
    </message>
    <message>
        <source>Failed: %1.</source>
        <translation>ناموفق: %1.</translation>
    </message>
    <message>
        <source>Not read (stopped): %1.</source>
        <translation>خوانده نشد (متوقف شد): %1.</translation>
    </message>
    <message>
        <source>The ZR70 stopped answering while Kel was reading %1.

Go on with the remaining tests (%2)? Yes goes on; No stops here and keeps the tests already read.

%3</source>
        <translation>‏ZR70 هنگامی که Kel %1 را می‌خواند دیگر پاسخ نداد.

خواندن آزمون‌های باقی‌مانده (%2) ادامه یابد؟ «بله» ادامه می‌دهد؛ «خیر» همین‌جا می‌ایستد و آزمون‌های خوانده‌شده را نگه می‌دارد.

%3</translation>
    </message>
</context>
<context>
    <name>CAudiologist</name>
    <message>
        <source>Clinic Name: </source>
        <translation>نام کلینیک: </translation>
    </message>
    <message>
        <source>Clinic Name</source>
        <translation>نام کلینیک</translation>
    </message>
    <message>
        <source>Telephone Num: </source>
        <translation>شمارهٔ تلفن: </translation>
    </message>
    <message>
        <source>Telephone Num</source>
        <translation>شمارهٔ تلفن</translation>
    </message>
    <message>
        <source>Audiolgist Name :</source>
        <translation>نام شنوایی‌شناس:</translation>
    </message>
    <message>
        <source>Audiolgist Name</source>
        <translation>نام شنوایی‌شناس</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Clinic</source>
        <translation>کلینیک</translation>
    </message>
</context>
<context>
    <name>CBackupPanel</name>
    <message>
        <source>never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>پشتیبان</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>آخرین پشتیبان</translation>
    </message>
    <message>
        <source>Backup state</source>
        <translation>وضعیت پشتیبان‌گیری</translation>
    </message>
    <message>
        <source>&amp;Back Up Now...</source>
        <translation>پشتیبان‌گیری اکنون... (&amp;B)</translation>
    </message>
    <message>
        <source>Back up the register now</source>
        <translation>اکنون از دفتر بیماران پشتیبان بگیر</translation>
    </message>
    <message>
        <source>The register is off: there is nothing to back up.</source>
        <translation>دفتر بیماران خاموش است: چیزی برای پشتیبان‌گیری نیست.</translation>
    </message>
    <message>
        <source>Reading the last backup&apos;s time from the register...</source>
        <translation>در حال خواندن زمان آخرین پشتیبان از دفتر بیماران...</translation>
    </message>
    <message>
        <source>Last backup: %1. Last verified backup: %2.</source>
        <translation>آخرین پشتیبان: %1. آخرین پشتیبانِ وارسی‌شده: %2.</translation>
    </message>
    <message>
        <source>Backing up the register into &quot;%1&quot;...</source>
        <translation>در حال پشتیبان‌گیری از دفتر بیماران در «%1»...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is written and verified: it restores.</source>
        <translation>«%1» نوشته و وارسی شد: قابل بازگردانی است.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written but does not restore: %2</source>
        <translation>«%1» نوشته شد اما بازگردانده نمی‌شود: %2</translation>
    </message>
    <message>
        <source>No backup was made: %1</source>
        <translation>پشتیبانی گرفته نشد: %1</translation>
    </message>
</context>
<context>
    <name>CBing</name>
    <message>
        <source>Positive</source>
        <translation>مثبت</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>منفی</translation>
    </message>
    <message>
        <source>False</source>
        <translation>کاذب</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>نتیجه</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
</context>
<context>
    <name>CCaseHistory</name>
    <message>
        <source>Personal</source>
        <translation>مشخصات فردی</translation>
    </message>
    <message>
        <source>History of the Hearing Reduction</source>
        <translation>سابقهٔ کاهش شنوایی</translation>
    </message>
    <message>
        <source>Variation in hearing</source>
        <translation>تغییر شنوایی</translation>
    </message>
    <message>
        <source>Problem of hearing </source>
        <translation>مشکل شنیدن</translation>
    </message>
    <message>
        <source>Best Ear</source>
        <translation>گوش بهتر</translation>
    </message>
    <message>
        <source>Family History</source>
        <translation>سابقهٔ خانوادگی</translation>
    </message>
    <message>
        <source>Pregnancy and Birth History</source>
        <translation>سابقهٔ بارداری و تولد</translation>
    </message>
    <message>
        <source>History of illnesses</source>
        <translation>سابقهٔ بیماری‌ها</translation>
    </message>
    <message>
        <source>More comments</source>
        <translation>توضیحات بیشتر</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Family :</source>
        <translation>شهرت:</translation>
    </message>
    <message>
        <source>Age :</source>
        <translation>سن:</translation>
    </message>
    <message>
        <source>Sex :</source>
        <translation>جنس</translation>
    </message>
    <message>
        <source>Job :</source>
        <translation>شغل:</translation>
    </message>
    <message>
        <source>Tel :</source>
        <translation>تلفن:</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>Hearing Main Problem </source>
        <translation>مشکل اصلی شنوایی</translation>
    </message>
    <message>
        <source>Pain Start Date </source>
        <translation>تاریخ شروع درد</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>تاریخ:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Audiologist</source>
        <translation>شنوایی‌شناس</translation>
    </message>
    <message>
        <source>Refered by</source>
        <translation>ارجاع‌دهنده</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>مشکل</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>نسبت</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>علت</translation>
    </message>
    <message>
        <source>Illnesses</source>
        <translation>بیماری‌ها</translation>
    </message>
    <message>
        <source>Unusual illnesses during this pregnancy</source>
        <translation>بیماری‌های غیرعادی در این بارداری</translation>
    </message>
    <message>
        <source>Pregnancy Length</source>
        <translation>طول بارداری</translation>
    </message>
    <message>
        <source>Type of delivery</source>
        <translation>نوع زایمان</translation>
    </message>
    <message>
        <source>Health problems during first  weeks of life</source>
        <translation>مشکلات سلامت در هفته‌های نخست زندگی</translation>
    </message>
    <message>
        <source>Birth weight</source>
        <translation>وزن هنگام تولد</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>نام خانوادگی</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>سن</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>جنس</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>شغل</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>تلفن</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Hearing Main Problem</source>
        <translation>مشکل اصلی شنوایی</translation>
    </message>
    <message>
        <source>Pain Start Date</source>
        <translation>تاریخ شروع درد</translation>
    </message>
    <message>
        <source>In Time </source>
        <translation>با زمان</translation>
    </message>
    <message>
        <source>In Position</source>
        <translation>با وضعیت</translation>
    </message>
    <message>
        <source>Sudden</source>
        <translation>ناگهانی</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>تدریجی</translation>
    </message>
    <message>
        <source>Call with phone</source>
        <translation>مکالمهٔ تلفنی</translation>
    </message>
    <message>
        <source>Loud places</source>
        <translation>محیط پرصدا</translation>
    </message>
    <message>
        <source>Localization</source>
        <translation>تعیین جهت صدا</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>گفت‌وگو</translation>
    </message>
    <message>
        <source>Calm place</source>
        <translation>مکان آرام</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>سایر</translation>
    </message>
    <message>
        <source>Left Ear</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Right Ear</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>The Same</source>
        <translation>یکسان</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>نامعلوم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Name (family history)</source>
        <translation>نام (سابقهٔ خانوادگی)</translation>
    </message>
    <message>
        <source>Miscarriage</source>
        <translation>سقط جنین</translation>
    </message>
</context>
<context>
    <name>CClinicLogoDlg</name>
    <message>
        <source>The logo printed at the top left of every form. Kel keeps it in the working folder as &quot;arm.bmp&quot;.</source>
        <translation>نشان کلینیک بالا سمت چپ هر فرم چاپ می‌شود. Kel آن را در پوشهٔ کاری با نام &quot;arm.bmp&quot; نگه می‌دارد.</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>نشان</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>فایل نشان</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>انتخاب... (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>حذف (&amp;R)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Clinic Logo</source>
        <translation>نشان کلینیک</translation>
    </message>
    <message>
        <source>Choose the Clinic Logo</source>
        <translation>انتخاب نشان کلینیک</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>تصویرها (%1);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>(no logo)</source>
        <translation>(بدون نشان)</translation>
    </message>
    <message>
        <source>No logo: the forms print without one.</source>
        <translation>بدون نشان: فرم‌ها بدون نشان چاپ می‌شوند.</translation>
    </message>
    <message>
        <source>arm.bmp, %1</source>
        <translation>‏arm.bmp، %1</translation>
    </message>
    <message>
        <source>%1, %2 (kept as arm.bmp on OK)</source>
        <translation>‏%1، %2 (با تأیید، با نام arm.bmp نگه داشته می‌شود)</translation>
    </message>
    <message>
        <source>No logo (arm.bmp is removed on OK).</source>
        <translation>بدون نشان (با تأیید، arm.bmp حذف می‌شود).</translation>
    </message>
    <message>
        <source>Kel cannot use &quot;%1&quot; as the logo: %2.</source>
        <translation>‏Kel نمی‌تواند &quot;%1&quot; را به‌عنوان نشان به کار ببرد: %2.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>‏%1 × %2 پیکسل</translation>
    </message>
</context>
<context>
    <name>CClinicalDock</name>
    <message>
        <source>Clinical Summary</source>
        <translation>خلاصهٔ بالینی</translation>
    </message>
    <message>
        <source>Clinical summary figures</source>
        <translation>شاخص‌های خلاصهٔ بالینی</translation>
    </message>
    <message>
        <source>Clinical summary notes</source>
        <translation>یادداشت‌های خلاصهٔ بالینی</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>شاخص</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ندارد</translation>
    </message>
    <message>
        <source>Computed by Kel from the plotted thresholds</source>
        <translation>محاسبه‌شده توسط Kel از آستانه‌های رسم‌شده</translation>
    </message>
    <message>
        <source>%1, dB HL
%2</source>
        <translation>‏%1، dB HL
%2</translation>
    </message>
    <message>
        <source>WHO 2021 grade
%1</source>
        <translation>درجهٔ WHO ۲۰۲۱
%1</translation>
    </message>
    <message>
        <source>Hearing handicap, %
AAO-HNS/AMA 1979
%1</source>
        <translation>معلولیت شنوایی، ٪
‏AAO-HNS/AMA ۱۹۷۹
%1</translation>
    </message>
    <message>
        <source>Type of loss
%1</source>
        <translation>نوع کم‌شنوایی
%1</translation>
    </message>
    <message>
        <source>Air-bone gap, dB
%1 Hz</source>
        <translation>فاصلهٔ هوایی-استخوانی، دسی‌بل
‏%1 هرتز</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>‏%1، %2: %3</translation>
    </message>
    <message>
        <source>%1, WHO 2021 grade: %2</source>
        <translation>‏%1، درجهٔ WHO ۲۰۲۱: %2</translation>
    </message>
    <message>
        <source>%1, hearing handicap: %2</source>
        <translation>‏%1، معلولیت شنوایی: %2</translation>
    </message>
    <message>
        <source>%1, type of loss: %2</source>
        <translation>‏%1، نوع کم‌شنوایی: %2</translation>
    </message>
    <message>
        <source>Both ears
better ear per figure</source>
        <translation>هر دو گوش
گوش بهتر در هر شاخص</translation>
    </message>
    <message>
        <source>%1
(5 × better ear + worse ear) / 6</source>
        <translation>%1
(۵ × گوش بهتر + گوش بدتر) / ۶</translation>
    </message>
</context>
<context>
    <name>CConflictDlg</name>
    <message>
        <source>Examination Changed on Another PC</source>
        <translation>معاینه در رایانهٔ دیگری تغییر کرده است</translation>
    </message>
    <message>
        <source>The examination of %1 was saved into the register by %2 on %3 at %4, after this PC opened it. This PC&apos;s examination is saved in its file &quot;%5&quot;.

Keep Both: the register keeps both, as two examinations.
Replace: this PC&apos;s examination replaces the one saved on %3.
Cancel: the register keeps the one saved on %3; this save is in its file only.</source>
        <translation>معاینهٔ %1 پس از آنکه این رایانه آن را باز کرد، توسط %2 روی %3 در %4 در دفتر بیماران ذخیره شد. معاینهٔ این رایانه در فایل خود «%5» ذخیره شده است.

نگه‌داشتن هر دو: دفتر بیماران هر دو را به‌صورت دو معاینه نگه می‌دارد.
جایگزینی: معاینهٔ این رایانه جایگزین معاینهٔ ذخیره‌شده روی %3 می‌شود.
انصراف: دفتر بیماران معاینهٔ ذخیره‌شده روی %3 را نگه می‌دارد؛ این ذخیره فقط در فایل خودش است.</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>نگه‌داشتن هر دو (&amp;K)</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>نگه‌داشتن هر دو</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>جایگزینی (&amp;R)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>جایگزینی</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>this patient</source>
        <translation>این بیمار</translation>
    </message>
</context>
<context>
    <name>CCopyDlg</name>
    <message>
        <source>Setup is Canceled!</source>
        <translation>نصب لغو شد!</translation>
    </message>
</context>
<context>
    <name>CExamHistoryDlg</name>
    <message>
        <source>Version saved</source>
        <translation>نسخه ذخیره شد</translation>
    </message>
    <message>
        <source>Imported from a folder</source>
        <translation>از پوشه وارد شد</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>باز شد</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>چاپ شد</translation>
    </message>
    <message>
        <source>Saved as PDF</source>
        <translation>به‌صورت PDF ذخیره شد</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>صادر شد</translation>
    </message>
    <message>
        <source>Sent to the hospital</source>
        <translation>به بیمارستان ارسال شد</translation>
    </message>
    <message>
        <source>Restored from the register</source>
        <translation>از دفتر بیماران بازیابی شد</translation>
    </message>
    <message>
        <source>Conflicting save answered</source>
        <translation>به ذخیرهٔ ناهمخوان پاسخ داده شد</translation>
    </message>
    <message>
        <source>Register backed up</source>
        <translation>از دفتر بیماران پشتیبان گرفته شد</translation>
    </message>
    <message>
        <source>Backup verified</source>
        <translation>پشتیبان وارسی شد</translation>
    </message>
    <message>
        <source>Register restored from a backup</source>
        <translation>دفتر بیماران از پشتیبان بازگردانده شد</translation>
    </message>
    <message>
        <source>History of %1 %2 (%3)</source>
        <translation>سابقهٔ %1 %2 (%3)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>سابقه</translation>
    </message>
    <message>
        <source>When</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>کاربر</translation>
    </message>
    <message>
        <source>What</source>
        <translation>رویداد</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نسخه</translation>
    </message>
    <message>
        <source>File, form or receiver</source>
        <translation>فایل، فرم یا گیرنده</translation>
    </message>
    <message>
        <source>Reading the history from the register...</source>
        <translation>در حال خواندن سابقه از دفتر بیماران...</translation>
    </message>
    <message>
        <source>History message</source>
        <translation>پیام سابقه</translation>
    </message>
    <message>
        <source>The register holds no history of this examination.</source>
        <translation>دفتر بیماران سابقه‌ای از این معاینه ندارد.</translation>
    </message>
    <message>
        <source>%1 versions and events, the oldest first.</source>
        <translation>‏%1 نسخه و رویداد، از قدیمی‌ترین.</translation>
    </message>
</context>
<context>
    <name>CFolderClaim</name>
    <message>
        <source>Kel is already working in the folder &quot;%1&quot; (%2), but it does not answer: %3. Close that Kel, or end that process, and start Kel again.</source>
        <translation>‏Kel هم‌اکنون در پوشهٔ «%1» (%2) کار می‌کند، اما پاسخ نمی‌دهد: %3. آن Kel را ببندید یا آن فرایند را پایان دهید، سپس Kel را دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>Kel is working in the folder &quot;%1&quot; (%2), and a folder of the print&apos;s own cannot be made in &quot;%3&quot;: nothing was printed.</source>
        <translation>‏Kel در پوشهٔ «%1» (%2) کار می‌کند و پوشهٔ جداگانه‌ای برای چاپ در «%3» ساخته نمی‌شود: چیزی چاپ نشد.</translation>
    </message>
</context>
<context>
    <name>CFormChoice</name>
    <message>
        <source>Form to print</source>
        <translation>فرم چاپی</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Setup is Canceled!</source>
        <translation>نصب لغو شد!</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Open in &amp;browser</source>
        <translation>باز کردن در مرورگر (&amp;B)</translation>
    </message>
    <message>
        <source>Kel Help</source>
        <translation>راهنمای Kel</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>راهنمای کاربر</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>فهرست</translation>
    </message>
    <message>
        <source>Search the guide</source>
        <translation>جست‌وجو در راهنما</translation>
    </message>
    <message>
        <source>Open the guide in the web browser</source>
        <translation>باز کردن راهنما در مرورگر وب</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>بستن (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>جست‌وجو (&amp;S):</translation>
    </message>
</context>
<context>
    <name>CHistoryView</name>
    <message>
        <source>Hearing History</source>
        <translation>سابقهٔ شنوایی</translation>
    </message>
    <message>
        <source>Audiograms and threshold shifts</source>
        <translation>ادیوگرام‌ها و تغییر آستانه‌ها</translation>
    </message>
    <message>
        <source>The register&apos;s copy of &quot;%1&quot; cannot be shown: %2.</source>
        <translation>نسخهٔ دفتر بیماران از «%1» نمایش داده نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Hearing history page</source>
        <translation>صفحهٔ سابقهٔ شنوایی</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>چاپ... (&amp;P)</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>ذخیره به‌صورت PDF... (&amp;D)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; cannot be written.</source>
        <translation>فایل PDF «%1» نوشته نمی‌شود.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>از چاپگر «%1» نمی‌توان استفاده کرد.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>ذخیره به‌صورت PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>فایل‌های PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CHospitalLink</name>
    <message>
        <source>no receiver is set under Option &gt; Hospital Link...</source>
        <translation>هیچ گیرنده‌ای در «گزینه &gt; پیوند بیمارستان...» تعیین نشده است</translation>
    </message>
    <message>
        <source>orders over TLS need both the listener&apos;s certificate and its key</source>
        <translation>دریافت درخواست‌ها با TLS هم گواهی شنونده و هم کلید آن را لازم دارد</translation>
    </message>
</context>
<context>
    <name>CHospitalLinkDlg</name>
    <message>
        <source>Hospital Link</source>
        <translation>پیوند بیمارستان</translation>
    </message>
    <message>
        <source>KEL_HL7 or KEL_HL7_LISTEN is set in this program&apos;s environment: it is used instead of what is chosen here.</source>
        <translation>KEL_HL7 یا KEL_HL7_LISTEN در محیط این برنامه تعیین شده است: به جای آنچه اینجا انتخاب می‌شود، همان به کار می‌رود.</translation>
    </message>
    <message>
        <source>Results to the hospital (HL7 v2.5.1 over MLLP)</source>
        <translation>ارسال نتایج به بیمارستان (HL7 v2.5.1 روی MLLP)</translation>
    </message>
    <message>
        <source>Receiver&apos;s &amp;host:</source>
        <translation>میزبان گیرنده (&amp;H):</translation>
    </message>
    <message>
        <source>Receiver&apos;s host</source>
        <translation>میزبان گیرنده</translation>
    </message>
    <message>
        <source>the interface engine&apos;s name or address</source>
        <translation>نام یا نشانی موتور واسط بیمارستان</translation>
    </message>
    <message>
        <source>Receiver&apos;s &amp;port:</source>
        <translation>درگاه گیرنده (&amp;P):</translation>
    </message>
    <message>
        <source>Receiver&apos;s port</source>
        <translation>درگاه گیرنده</translation>
    </message>
    <message>
        <source>Use &amp;TLS</source>
        <translation>استفاده از TLS (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Certificates (PEM):</source>
        <translation>گواهی‌ها (PEM) (&amp;C):</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>گواهی‌ها</translation>
    </message>
    <message>
        <source>the system&apos;s own when empty</source>
        <translation>اگر خالی باشد، گواهی‌های خود سیستم</translation>
    </message>
    <message>
        <source>&amp;Deadline (seconds):</source>
        <translation>مهلت پاسخ (ثانیه) (&amp;D):</translation>
    </message>
    <message>
        <source>Deadline in seconds</source>
        <translation>مهلت پاسخ به ثانیه</translation>
    </message>
    <message>
        <source>Receiving &amp;application:</source>
        <translation>برنامهٔ گیرنده (&amp;A):</translation>
    </message>
    <message>
        <source>Receiving application</source>
        <translation>برنامهٔ گیرنده</translation>
    </message>
    <message>
        <source>Receiving &amp;facility:</source>
        <translation>مرکز گیرنده (&amp;F):</translation>
    </message>
    <message>
        <source>Receiving facility</source>
        <translation>مرکز گیرنده</translation>
    </message>
    <message>
        <source>&amp;Sending facility:</source>
        <translation>مرکز فرستنده (&amp;S):</translation>
    </message>
    <message>
        <source>Sending facility</source>
        <translation>مرکز فرستنده</translation>
    </message>
    <message>
        <source>the clinic&apos;s name (Option &gt; Clinic) when empty</source>
        <translation>اگر خالی باشد، نام کلینیک (گزینه &gt; کلینیک)</translation>
    </message>
    <message>
        <source>Patient numbers&apos; a&amp;uthority:</source>
        <translation>صادرکنندهٔ شمارهٔ بیماران (&amp;U):</translation>
    </message>
    <message>
        <source>Patient numbers&apos; authority</source>
        <translation>صادرکنندهٔ شمارهٔ بیماران</translation>
    </message>
    <message>
        <source>Send after every &amp;Save</source>
        <translation>ارسال پس از هر ذخیره (&amp;S)</translation>
    </message>
    <message>
        <source>Attach the printed &amp;Hearing Evaluation form</source>
        <translation>پیوست کردن فرم چاپی ارزیابی شنوایی (&amp;H)</translation>
    </message>
    <message>
        <source>Orders from the hospital</source>
        <translation>درخواست‌های بیمارستان</translation>
    </message>
    <message>
        <source>&amp;Take orders while Kel runs</source>
        <translation>دریافت درخواست‌ها هنگام اجرای Kel (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Listen on address:</source>
        <translation>نشانی دریافت (&amp;L):</translation>
    </message>
    <message>
        <source>Listen on address</source>
        <translation>نشانی دریافت</translation>
    </message>
    <message>
        <source>Listen on p&amp;ort:</source>
        <translation>درگاه دریافت (&amp;O):</translation>
    </message>
    <message>
        <source>Listen on port</source>
        <translation>درگاه دریافت</translation>
    </message>
    <message>
        <source>Allowed &amp;senders:</source>
        <translation>فرستنده‌های مجاز (&amp;E):</translation>
    </message>
    <message>
        <source>Allowed senders</source>
        <translation>فرستنده‌های مجاز</translation>
    </message>
    <message>
        <source>addresses or networks, such as 10.1.2.3, 10.1.0.0/16; only this PC when empty</source>
        <translation>نشانی‌ها یا شبکه‌ها، مانند 10.1.2.3، 10.1.0.0/16؛ اگر خالی باشد فقط همین رایانه</translation>
    </message>
    <message>
        <source>Test co&amp;nnection</source>
        <translation>آزمودن اتصال (&amp;N)</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>آزمودن اتصال</translation>
    </message>
    <message>
        <source>Reaches the receiver (and checks its certificate over TLS); sends nothing</source>
        <translation>به گیرنده وصل می‌شود (و با TLS گواهی آن را بررسی می‌کند)؛ چیزی نمی‌فرستد</translation>
    </message>
    <message>
        <source>Connection test result</source>
        <translation>نتیجهٔ آزمودن اتصال</translation>
    </message>
    <message>
        <source>Reached: %1. Nothing was sent.</source>
        <translation>وصل شد: %1. چیزی فرستاده نشد.</translation>
    </message>
    <message>
        <source>Not reached: %1.</source>
        <translation>وصل نشد: %1.</translation>
    </message>
    <message>
        <source>Listener&apos;s certif&amp;icate (PEM):</source>
        <translation>گواهی شنونده (PEM) (&amp;I):</translation>
    </message>
    <message>
        <source>Listener&apos;s certificate</source>
        <translation>گواهی شنونده</translation>
    </message>
    <message>
        <source>orders over TLS when a certificate and its key are given</source>
        <translation>با دادن گواهی و کلید آن، درخواست‌ها با TLS دریافت می‌شوند</translation>
    </message>
    <message>
        <source>Listener&apos;s &amp;key (PEM):</source>
        <translation>کلید شنونده (PEM) (&amp;K):</translation>
    </message>
    <message>
        <source>Listener&apos;s key</source>
        <translation>کلید شنونده</translation>
    </message>
    <message>
        <source>Give the receiver&apos;s host and port first.</source>
        <translation>نخست میزبان و درگاه گیرنده را وارد کنید.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>در حال اتصال به %1…</translation>
    </message>
</context>
<context>
    <name>CImportProgress</name>
    <message>
        <source>Import Folder into Register</source>
        <translation>ورود پوشه به دفتر بیماران</translation>
    </message>
    <message>
        <source>Looking for examinations in &quot;%1&quot;...</source>
        <translation>جست‌وجوی معاینه‌ها در «%1»...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>‏%1 از %2: %3</translation>
    </message>
    <message>
        <source>The import was cancelled; what was registered stays in the register.</source>
        <translation>ورود لغو شد؛ آنچه ثبت شده است در دفتر بیماران می‌ماند.</translation>
    </message>
    <message>
        <source>Registered: %1. Already in the register: %2. Refused: %3.</source>
        <translation>ثبت‌شده: %1. از پیش در دفتر بیماران: %2. پذیرفته‌نشده: %3.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... و %1 مورد دیگر.</translation>
    </message>
    <message>
        <source>Not registered:
%1</source>
        <translation>ثبت‌نشده:
%1</translation>
    </message>
</context>
<context>
    <name>CInstaller</name>
    <message>
        <source>can not copy the file</source>
        <translation>کپی فایل ممکن نیست</translation>
    </message>
    <message>
        <source>copying \%1 to %2\%1</source>
        <translation>کپی \%1 در %2\%1</translation>
    </message>
    <message>
        <source>%1: it cannot be written in &quot;%2&quot;</source>
        <translation>‏%1: نوشتن آن در «%2» ممکن نیست</translation>
    </message>
    <message>
        <source>copying \%1 to windows\stystem</source>
        <translation>کپی \%1 در windows\system</translation>
    </message>
    <message>
        <source>Setup could not put these files in place:
%1</source>
        <translation>برنامهٔ نصب نتوانست این فایل‌ها را در جای خود بگذارد:
%1</translation>
    </message>
    <message>
        <source>Installation Complete.</source>
        <translation>نصب کامل شد.</translation>
    </message>
    <message>
        <source>the menu has no entry for Kel</source>
        <translation>منو گزینه‌ای برای Kel ندارد</translation>
    </message>
    <message>
        <source>the program &quot;%1&quot; is not in &quot;%2&quot;, and the menu has no entry for it</source>
        <translation>برنامهٔ «%1» در «%2» نیست و منو گزینه‌ای برای آن ندارد</translation>
    </message>
    <message>
        <source>The installation is not complete: %1. Run setup again from a complete installation medium.</source>
        <translation>نصب کامل نیست: %1. برنامهٔ نصب را دوباره از یک رسانهٔ نصب کامل اجرا کنید.</translation>
    </message>
    <message>
        <source>copying \%1 to start menu%1</source>
        <translation>کپی \%1 در منوی شروع%1</translation>
    </message>
    <message>
        <source>%1: its menu entry cannot be written in &quot;%2&quot;</source>
        <translation>‏%1: گزینهٔ منوی آن در «%2» نوشته نمی‌شود</translation>
    </message>
    <message>
        <source>copying \%1 to windows\</source>
        <translation>کپی \%1 در windows\</translation>
    </message>
</context>
<context>
    <name>CInstrumentDlg</name>
    <message>
        <source>How Kel reaches the ZR70:</source>
        <translation>روش اتصال Kel به ZR70:</translation>
    </message>
    <message>
        <source>&amp;Automatic: the D2XX driver, else the first FTDI serial port</source>
        <translation>خودکار: درایور D2XX، وگرنه نخستین درگاه سریال FTDI (&amp;A)</translation>
    </message>
    <message>
        <source>The vendor&apos;s &amp;D2XX driver</source>
        <translation>درایور D2XX سازنده (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Serial port:</source>
        <translation>سریال: (&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;imulated instrument, to try Kel without a ZR70</source>
        <translation>دستگاه شبیه‌سازی‌شده، برای آزمودن Kel بدون ZR70 (&amp;I)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>درگاه</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>اتصال (&amp;C)</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>آزمون اتصال</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>دستگاه</translation>
    </message>
    <message>
        <source>Choose the serial port from the list, or type its name.</source>
        <translation>درگاه سریال را از فهرست انتخاب کنید یا نام آن را بنویسید.</translation>
    </message>
    <message>
        <source>%1=%2 chooses the link while Kel runs with it set; the choice made here is kept for the runs without it.</source>
        <translation>‏%1=%2 اتصال این اجرا را تعیین می‌کند؛ انتخاب این‌جا برای اجراهای بدون آن می‌ماند.</translation>
    </message>
    <message>
        <source>&amp;No instrument: this computer has no ZR70, Kel asks for none</source>
        <translation>بدون دستگاه: این رایانه ZR70 ندارد و Kel سراغ آن را نمی‌گیرد (&amp;N)</translation>
    </message>
</context>
<context>
    <name>CKelApp</name>
    <message>
        <source>The Persian texts of Kel cannot be loaded; Kel is shown in English.</source>
        <translation>متن‌های فارسی Kel بارگذاری نشد؛ Kel به انگلیسی نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>%1 (*%2);;All Files (*)</source>
        <translation>‏%1 (*%2);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>انتخاب پوشه</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ذخیره با نام</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>/p and /pt need the name of the document to print.</source>
        <translation>‏/p و /pt به نام سندی که باید چاپ شود نیاز دارند.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>تغییرات %1 ذخیره شود؟</translation>
    </message>
    <message>
        <source>The examination in the working folder (%1) was not saved, and it cannot be kept: %2. &quot;%3&quot; is not opened, so that it is not lost.</source>
        <translation>معاینهٔ پوشهٔ کاری (%1) ذخیره نشده بود و نگه داشتن آن ممکن نیست: %2. «%3» باز نشد تا آن معاینه از دست نرود.</translation>
    </message>
    <message>
        <source>The examination in the working folder (%1) was not saved: it is kept as &quot;%2&quot; before &quot;%3&quot; is opened.</source>
        <translation>معاینهٔ پوشهٔ کاری (%1) ذخیره نشده بود: پیش از باز شدن «%3»، با نام «%2» نگه داشته شد.</translation>
    </message>
    <message>
        <source>Unknown code page in KEL_CODEPAGE; %1 is used.</source>
        <translation>صفحهٔ کد KEL_CODEPAGE ناشناخته است؛ %1 به کار می‌رود.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program or PC since it was opened or saved here. Save this examination under another name (Yes), save over the other change (No), or do not save now (Cancel)?</source>
        <translation>«%1» پس از باز شدن یا ذخیره شدن در اینجا، با برنامه یا رایانهٔ دیگری تغییر کرده است. این معاینه با نام دیگری ذخیره شود (بله)، روی تغییر دیگر ذخیره شود (خیر)، یا اکنون ذخیره نشود (انصراف)؟</translation>
    </message>
    <message>
        <source>Hospital link: %1 sent, %2 kept in the outbox (%3)</source>
        <translation>پیوند بیمارستان: %1 ارسال شد، %2 در صف ارسال ماند (%3)</translation>
    </message>
    <message>
        <source>Hospital link: %1 sent to the hospital</source>
        <translation>پیوند بیمارستان: %1 به بیمارستان ارسال شد</translation>
    </message>
    <message>
        <source>Not sent to the hospital: %1</source>
        <translation>به بیمارستان ارسال نشد: %1</translation>
    </message>
    <message>
        <source>Back Up the Register</source>
        <translation>پشتیبان‌گیری از دفتر بیماران</translation>
    </message>
    <message>
        <source>Register backups (*.kelbackup)</source>
        <translation>پشتیبان‌های دفتر بیماران (*.kelbackup)</translation>
    </message>
</context>
<context>
    <name>CKelDoc</name>
    <message>
        <source>its report &quot;%1&quot; cannot be read (%2)</source>
        <translation>گزارش آن، «%1»، خوانده نمی‌شود (%2)</translation>
    </message>
    <message>
        <source>the working file &quot;%1&quot; cannot be written (%2)</source>
        <translation>فایل کاری «%1» نوشته نمی‌شود (%2)</translation>
    </message>
    <message>
        <source>The working file of the page %1 is damaged: the document would hold only what could be read from it. Save the document anyway?</source>
        <translation>فایل کاری صفحهٔ %1 آسیب دیده است: سند فقط آنچه را که از آن خوانده شد در بر خواهد داشت. سند با این حال ذخیره شود؟</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2)</source>
        <translation>«%1» نوشته نمی‌شود (%2)</translation>
    </message>
</context>
<context>
    <name>CKelView</name>
    <message>
        <source>No instrument: nothing was read.</source>
        <translation>دستگاهی وصل نیست: چیزی خوانده نشد.</translation>
    </message>
    <message>
        <source>Connected: %1 answered.</source>
        <translation>متصل شد: %1 پاسخ داد.</translation>
    </message>
    <message>
        <source>%1 is open, but nothing answered. Check that the ZR70 is switched on and that this is its port.</source>
        <translation>‏%1 باز است، اما پاسخی نیامد. بررسی کنید که ZR70 روشن باشد و این درگاه همان درگاه آن باشد.</translation>
    </message>
    <message>
        <source>&amp;Case History</source>
        <translation>شرح حال (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Otoscopy</source>
        <translation>اتوسکوپی (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Primary test</source>
        <translation>آزمون اولیه (&amp;P)</translation>
    </message>
    <message>
        <source>PT&amp;A</source>
        <translation>PTA (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>گفتاری (&amp;S)</translation>
    </message>
    <message>
        <source>Tone Decay</source>
        <translation>زوال تون</translation>
    </message>
    <message>
        <source>SISI Test</source>
        <translation>آزمون SISI</translation>
    </message>
    <message>
        <source>ABLB Test</source>
        <translation>آزمون ABLB</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
</context>
<context>
    <name>CLinkPane</name>
    <message>
        <source>The instrument Kel reads from; Option &gt; Instrument... chooses how it is reached</source>
        <translation>دستگاهی که Kel از آن می‌خواند؛ روش اتصال را «تنظیمات &gt; دستگاه...» تعیین می‌کند</translation>
    </message>
    <message>
        <source>No instrument: check the USB cable and that the ZR70 is switched on, then press &quot;Connect and Read USB device&quot;</source>
        <translation>دستگاهی وصل نیست: کابل USB و روشن بودن ZR70 را بررسی کنید، سپس «اتصال و خواندن دستگاه USB» را بزنید</translation>
    </message>
    <message>
        <source>Instrument: %1</source>
        <translation>دستگاه: %1</translation>
    </message>
</context>
<context>
    <name>CLinkStatus</name>
    <message>
        <source>%1, not answering</source>
        <translation>‏%1، بدون پاسخ</translation>
    </message>
    <message>
        <source>No instrument is connected, so nothing was read.

Check that:
- the USB cable joins the ZR70 to this computer,
- the ZR70 is switched on,
- you may use its port (on Linux, your user is in the group &quot;dialout&quot;),
- Option &gt; Instrument... names its port (now: %1).

Then press &quot;Connect and Read USB device&quot; again.</source>
        <translation>هیچ دستگاهی وصل نیست، پس چیزی خوانده نشد.

بررسی کنید که:
- کابل USB دستگاه ZR70 را به این رایانه وصل کرده باشد،
‏- ZR70 روشن باشد،
- اجازهٔ استفاده از درگاه آن را داشته باشید (در لینوکس، کاربر شما در گروه «dialout» باشد)،
- «تنظیمات &gt; دستگاه...» درگاه آن را نام برده باشد (اکنون: %1).

سپس دوباره «اتصال و خواندن دستگاه USB» را بزنید.</translation>
    </message>
    <message>
        <source>Kel could not open %1. Choose the instrument&apos;s port under Option &gt; Instrument...</source>
        <translation>‏Kel نتوانست %1 را باز کند. درگاه دستگاه را در «تنظیمات &gt; دستگاه...» انتخاب کنید.</translation>
    </message>
    <message>
        <source>Kel could not set %1 to 19200 baud. Choose the instrument&apos;s port under Option &gt; Instrument...</source>
        <translation>‏Kel نتوانست سرعت %1 را روی ۱۹۲۰۰ باود تنظیم کند. درگاه دستگاه را در «تنظیمات &gt; دستگاه...» انتخاب کنید.</translation>
    </message>
    <message>
        <source>%1 (%2=%3 chooses the link for this run; Kel uses the menu&apos;s choice when it is not set)</source>
        <translation>‏%1 (%2=%3 اتصال این اجرا را تعیین می‌کند؛ Kel وقتی این متغیر تنظیم نشده باشد انتخاب منو را به کار می‌برد)</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>پرونده (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>جدید (&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>باز کردن... (&amp;O)	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>ذخیره (&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>ذخیره با نام... (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>صدور (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;FHIR R4 (JSON)...</source>
        <translation>FHIR R4 (JSON)... (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;CSV...</source>
        <translation>CSV... (&amp;C)</translation>
    </message>
    <message>
        <source>Pa&amp;tients...	Ctrl+Shift+O</source>
        <translation>بیماران... (&amp;T)	Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>&amp;Import Folder into Register...</source>
        <translation>ورود پوشه به دفتر بیماران... (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Connect and Read USB device	Ctrl+R</source>
        <translation>اتصال و خواندن دستگاه USB (&amp;C)	Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>چاپ... (&amp;P)	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>پیش‌نمایش چاپ (&amp;V)</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>تنظیم چاپگر... (&amp;R)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>پرونده‌های اخیر</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ویرایش (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>واگرد (&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>بریدن (&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>رونوشت (&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>چسباندن (&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>تنظیمات (&amp;O)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>Hearing Evaluation</source>
        <translation>ارزیابی شنوایی</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>بزرگ</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>کوچک</translation>
    </message>
    <message>
        <source>Site of Lesion</source>
        <translation>تعیین محل ضایعه</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
    <message>
        <source>Clinic</source>
        <translation>کلینیک</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>اندازهٔ تصویر</translation>
    </message>
    <message>
        <source>Clinic &amp;Logo...</source>
        <translation>نشان کلینیک... (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Instrument...</source>
        <translation>دستگاه... (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Register...</source>
        <translation>دفتر بیماران... (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>نما (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>نوار ابزار (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>نوار وضعیت (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clinical Summary</source>
        <translation>خلاصهٔ بالینی (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>راهنما (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Kel Help	F1</source>
        <translation>راهنمای Kel (&amp;K)	F1</translation>
    </message>
    <message>
        <source>&amp;About Kel...</source>
        <translation>دربارهٔ Kel... (&amp;A)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>آماده</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>ایجاد یک سند جدید
جدید</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>باز کردن یک سند موجود
باز کردن</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>ذخیرهٔ سند فعال
ذخیره</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>ذخیرهٔ سند فعال با نامی تازه
ذخیره با نام</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>تغییر چاپگر و تنظیمات چاپ
تنظیم چاپگر</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>چاپ سند فعال
چاپ</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>نمایش صفحه‌های کامل
پیش‌نمایش چاپ</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>خروج از برنامه؛ برای ذخیرهٔ سندها می‌پرسد
خروج</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>نمایش اطلاعات برنامه، شمارهٔ نسخه و حق نشر
درباره</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>واگرد آخرین کار
واگرد</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>بریدن بخش انتخاب‌شده و گذاشتن آن در حافظهٔ موقت
بریدن</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>رونوشت از بخش انتخاب‌شده در حافظهٔ موقت
رونوشت</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>درج محتوای حافظهٔ موقت
چسباندن</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>رفتن به بخش بعدی پنجره
بخش بعدی</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>بازگشت به بخش قبلی پنجره
بخش قبلی</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>نمایش یا پنهان کردن نوار ابزار
نوار ابزار</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>نمایش یا پنهان کردن نوار وضعیت
نوار وضعیت</translation>
    </message>
    <message>
        <source>Connect and Read USB device</source>
        <translation>اتصال و خواندن دستگاه USB</translation>
    </message>
    <message>
        <source>Connect and Read USB device
Connect and Read USB device</source>
        <translation>اتصال و خواندن دستگاه USB
اتصال و خواندن دستگاه USB</translation>
    </message>
    <message>
        <source>Help on what is clicked: not available; F1 opens the user guide
Help (not available)</source>
        <translation>راهنمای چیزی که روی آن کلیک می‌شود: در دسترس نیست؛ F1 راهنمای کاربر را باز می‌کند
راهنما (در دسترس نیست)</translation>
    </message>
    <message>
        <source>Open the Kel user guide
Kel Help</source>
        <translation>باز کردن راهنمای کاربر Kel
راهنمای Kel</translation>
    </message>
    <message>
        <source>Export the examination as a FHIR R4 bundle for the patient&apos;s record
Export FHIR R4</source>
        <translation>صدور معاینه به صورت بستهٔ FHIR R4 برای پروندهٔ بیمار
صدور FHIR R4</translation>
    </message>
    <message>
        <source>Export the thresholds and the computed figures as CSV
Export CSV</source>
        <translation>صدور آستانه‌ها و اعداد محاسبه‌شده به صورت CSV
صدور CSV</translation>
    </message>
    <message>
        <source>Show or hide the figures computed from the plotted thresholds
Clinical Summary</source>
        <translation>نمایش یا پنهان کردن اعداد محاسبه‌شده از آستانه‌های رسم‌شده
خلاصهٔ بالینی</translation>
    </message>
    <message>
        <source>Choose the clinic&apos;s logo printed at the top of every form
Clinic Logo</source>
        <translation>انتخاب نشان کلینیک که بالای هر فرم چاپ می‌شود
نشان کلینیک</translation>
    </message>
    <message>
        <source>Choose how Kel reaches the ZR70 and try the connection
Instrument</source>
        <translation>انتخاب روش اتصال Kel به ZR70 و آزمودن اتصال
دستگاه</translation>
    </message>
    <message>
        <source>Find a patient&apos;s examinations in the register, open one or compare two
Patients</source>
        <translation>یافتن معاینه‌های بیمار در دفتر بیماران، باز کردن یکی یا مقایسهٔ دو معاینه
بیماران</translation>
    </message>
    <message>
        <source>Register every examination in a folder and the folders below it
Import Folder into Register</source>
        <translation>ثبت همهٔ معاینه‌های یک پوشه و زیرپوشه‌های آن
ورود پوشه به دفتر بیماران</translation>
    </message>
    <message>
        <source>Choose where the patients&apos; register is kept
Register</source>
        <translation>انتخاب محل نگهداری دفتر بیماران
دفتر بیماران</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>باز کردن این سند</translation>
    </message>
    <message>
        <source>Kel Document</source>
        <translation>سند Kel</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>زبان (&amp;L)</translation>
    </message>
    <message>
        <source>Show Kel&apos;s windows in English from its next start
English</source>
        <translation>نمایش پنجره‌های Kel به انگلیسی از اجرای بعدی
English</translation>
    </message>
    <message>
        <source>Show Kel&apos;s windows in Persian from its next start
Persian</source>
        <translation>نمایش پنجره‌های Kel به فارسی از اجرای بعدی
فارسی</translation>
    </message>
    <message>
        <source>Wor&amp;klist...</source>
        <translation>فهرست کار... (&amp;K)</translation>
    </message>
    <message>
        <source>Send to &amp;Hospital</source>
        <translation>ارسال به بیمارستان (&amp;H)</translation>
    </message>
    <message>
        <source>Hospital &amp;Link</source>
        <translation>پیوند بیمارستان (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Hospital Link...</source>
        <translation>پیوند بیمارستان... (&amp;H)</translation>
    </message>
    <message>
        <source>Send the examination&apos;s results to the hospital&apos;s record
Send to Hospital</source>
        <translation>ارسال نتایج معاینه به پروندهٔ بیمارستانی بیمار
ارسال به بیمارستان</translation>
    </message>
    <message>
        <source>Show the results waiting for the hospital, failed or sent; send again or discard
Hospital Link</source>
        <translation>نمایش نتایج در انتظار، ناموفق یا ارسال‌شده به بیمارستان؛ ارسال دوباره یا کنار گذاشتن
پیوند بیمارستان</translation>
    </message>
    <message>
        <source>Show the hospital&apos;s open orders and begin the examination of one
Worklist</source>
        <translation>نمایش درخواست‌های باز بیمارستان و آغاز معاینهٔ یکی از آن‌ها
فهرست کار</translation>
    </message>
    <message>
        <source>Choose where results go and whether Kel takes the hospital&apos;s orders
Hospital Link</source>
        <translation>انتخاب مقصد نتایج و اینکه Kel درخواست‌های بیمارستان را بپذیرد
پیوند بیمارستان</translation>
    </message>
    <message>
        <source>Print C&amp;linical Report...</source>
        <translation>چاپ گزارش بالینی... (&amp;L)</translation>
    </message>
    <message>
        <source>Print everything the examination holds on as many pages as it needs
Clinical Report</source>
        <translation>چاپ همهٔ محتوای معاینه در هر چند صفحه که لازم باشد
گزارش بالینی</translation>
    </message>
</context>
<context>
    <name>COtoscopy</name>
    <message>
        <source>Normal Tympanic Membrane</source>
        <translation>پردهٔ تمپان طبیعی</translation>
    </message>
    <message>
        <source>Common Pathology of the Right Ear</source>
        <translation>آسیب‌شناسی رایج گوش راست</translation>
    </message>
    <message>
        <source>Common Pathology of the Left Ear</source>
        <translation>آسیب‌شناسی رایج گوش چپ</translation>
    </message>
    <message>
        <source>Description of the right ear&apos;s condition</source>
        <translation>شرح وضعیت گوش راست</translation>
    </message>
    <message>
        <source>Description of the left ear&apos;s condition</source>
        <translation>شرح وضعیت گوش چپ</translation>
    </message>
    <message>
        <source>Right Otoscopic Comments</source>
        <translation>توضیحات اتوسکوپی گوش راست</translation>
    </message>
    <message>
        <source>Left Otoscopic Comments</source>
        <translation>توضیحات اتوسکوپی گوش چپ</translation>
    </message>
    <message>
        <source>Left Otoscopic Comments </source>
        <translation>توضیحات اتوسکوپی گوش چپ</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>Clean right ear</source>
        <translation>پاک کردن گوش راست</translation>
    </message>
    <message>
        <source>Clean left ear</source>
        <translation>پاک کردن گوش چپ</translation>
    </message>
</context>
<context>
    <name>COutboxDlg</name>
    <message>
        <source>Waiting</source>
        <translation>در انتظار</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ناموفق</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>ارسال‌شده</translation>
    </message>
    <message>
        <source>State</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>معاینه</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>ساخته‌شده</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>دفعات</translation>
    </message>
    <message>
        <source>Last try</source>
        <translation>آخرین تلاش</translation>
    </message>
    <message>
        <source>Control id</source>
        <translation>شناسهٔ پیام</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>علت</translation>
    </message>
    <message>
        <source>Hospital Link</source>
        <translation>پیوند بیمارستان</translation>
    </message>
    <message>
        <source>Results for the hospital</source>
        <translation>نتایج برای بیمارستان</translation>
    </message>
    <message>
        <source>Send &amp;Again</source>
        <translation>ارسال دوباره (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Discard...</source>
        <translation>کنار گذاشتن... (&amp;D)</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>در حال ارسال…</translation>
    </message>
    <message>
        <source>%1 sent, %2 kept: %3</source>
        <translation>%1 ارسال شد، %2 ماند: %3</translation>
    </message>
    <message>
        <source>%1 sent; nothing waits.</source>
        <translation>%1 ارسال شد؛ چیزی در انتظار نیست.</translation>
    </message>
    <message>
        <source>%1 waiting for %2.</source>
        <translation>%1 در انتظار ارسال به %2.</translation>
    </message>
    <message>
        <source>No receiver is set: Option &gt; Hospital Link...</source>
        <translation>هیچ گیرنده‌ای تعیین نشده است: گزینه &gt; پیوند بیمارستان...</translation>
    </message>
    <message>
        <source>Remove the sent result of %1 from the list?</source>
        <translation>نتیجهٔ ارسال‌شدهٔ %1 از فهرست برداشته شود؟</translation>
    </message>
    <message>
        <source>Discard the result of %1? It has not reached the hospital and will not be sent.</source>
        <translation>نتیجهٔ %1 کنار گذاشته شود؟ این نتیجه به بیمارستان نرسیده است و دیگر ارسال نخواهد شد.</translation>
    </message>
    <message>
        <source>%1 waiting for %2, in the register: every PC of the clinic sends them.</source>
        <translation>%1 در انتظار ارسال به %2، در دفتر بیماران: هر رایانهٔ کلینیک آن‌ها را می‌فرستد.</translation>
    </message>
</context>
<context>
    <name>CPTA2</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Right ear</source>
        <translation>گوش راست</translation>
    </message>
    <message>
        <source>Left ear</source>
        <translation>گوش چپ</translation>
    </message>
    <message>
        <source>%1 dB at %2 Hz (%3)</source>
        <translation>%1 دسی‌بل در %2 هرتز (%3)</translation>
    </message>
    <message>
        <source>Pure-tone audiograms. %1</source>
        <translation>ادیوگرام‌های تون خالص. %1</translation>
    </message>
    <message>
        <source>No thresholds.</source>
        <translation>بدون آستانه.</translation>
    </message>
</context>
<context>
    <name>CPageScroller</name>
    <message>
        <source>Page</source>
        <translation>صفحه</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Register Password</source>
        <translation>گذرواژهٔ دفتر بیماران</translation>
    </message>
    <message>
        <source>%1 asks for a password. Kel keeps it until it ends and stores it nowhere; to be asked no more, put it into ~/.pgpass.</source>
        <translation>‏%1 گذرواژه می‌خواهد. Kel آن را تا پایان کار خود نگه می‌دارد و هیچ‌جا ذخیره نمی‌کند؛ برای اینکه دیگر پرسیده نشود، آن را در ~/.pgpass بگذارید.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>گذرواژه (&amp;P):</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
</context>
<context>
    <name>CPatientsWnd</name>
    <message>
        <source>Patients</source>
        <translation>بیماران</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>جست‌وجو (&amp;S):</translation>
    </message>
    <message>
        <source>Part of a name, family or number</source>
        <translation>بخشی از نام، نام خانوادگی یا شماره</translation>
    </message>
    <message>
        <source>P&amp;atients:</source>
        <translation>بیماران (&amp;A):</translation>
    </message>
    <message>
        <source>E&amp;xaminations:</source>
        <translation>معاینه‌ها (&amp;X):</translation>
    </message>
    <message>
        <source>Examinations</source>
        <translation>معاینه‌ها</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جست‌وجو</translation>
    </message>
    <message>
        <source>Register message</source>
        <translation>پیام دفتر بیماران</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>باز کردن (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>مقایسه (&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>No patient matches &quot;%1&quot;.</source>
        <translation>بیماری با «%1» یافت نشد.</translation>
    </message>
    <message>
        <source>The first %1 patients are listed: type more to find others.</source>
        <translation>‏%1 بیمار نخست فهرست شده‌اند: برای یافتن دیگران، بیشتر تایپ کنید.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; %2.

Restore the register&apos;s copy of this examination (saved on %3 by %4, %5) into a file you choose, and open it?</source>
        <translation>فایل «%1» %2.

نسخهٔ دفتر بیماران از این معاینه (ذخیره‌شده روی %3 توسط %4، %5) در فایلی که انتخاب می‌کنید بازیابی و باز شود؟</translation>
    </message>
    <message>
        <source>has changed since the examination was registered</source>
        <translation>پس از ثبت معاینه تغییر کرده است</translation>
    </message>
    <message>
        <source>cannot be read on this PC</source>
        <translation>روی این رایانه خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>is not there</source>
        <translation>وجود ندارد</translation>
    </message>
    <message>
        <source>The examination could not be restored into &quot;%1&quot;: %2.</source>
        <translation>معاینه در «%1» بازیابی نشد: %2.</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>سابقه... (&amp;H)</translation>
    </message>
</context>
<context>
    <name>CPictureSize</name>
    <message>
        <source>Please enter a number.</source>
        <translation>لطفاً یک عدد وارد کنید.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>For Adjusting the pictures in Print </source>
        <translation>برای تنظیم تصویرها در چاپ</translation>
    </message>
    <message>
        <source>Size of the otoscopy picture may vary in different printers, So You can tune</source>
        <translation>اندازهٔ تصویر اتوسکوپی در چاپگرهای مختلف فرق می‌کند؛ می‌توانید آن را</translation>
    </message>
    <message>
        <source>The picture size with the number is shown below.</source>
        <translation>با عددی که در زیر آمده است تنظیم کنید.</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>اندازهٔ تصویر</translation>
    </message>
    <message>
        <source>Usually it may be between 1 to 4 </source>
        <translation>معمولاً بین ۱ تا ۴ است</translation>
    </message>
    <message>
        <source>Picture Size Selection</source>
        <translation>انتخاب اندازهٔ تصویر</translation>
    </message>
</context>
<context>
    <name>CPrimaryTest</name>
    <message>
        <source>Rinne</source>
        <translation>رینه</translation>
    </message>
    <message>
        <source>Bing</source>
        <translation>بینگ</translation>
    </message>
    <message>
        <source>Schawbach</source>
        <translation>شواباخ</translation>
    </message>
    <message>
        <source>Schwabach</source>
        <translation>شواباخ</translation>
    </message>
    <message>
        <source>Absolute Bone Conduction  (ABC)</source>
        <translation>هدایت استخوانی مطلق (ABC)</translation>
    </message>
    <message>
        <source>ABC</source>
        <translation>ABC</translation>
    </message>
    <message>
        <source>Webber</source>
        <translation>وبر</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>وبر</translation>
    </message>
    <message>
        <source>%1 right %2 Hz</source>
        <translation>‏%1 راست %2 هرتز</translation>
    </message>
    <message>
        <source>%1 left %2 Hz</source>
        <translation>‏%1 چپ %2 هرتز</translation>
    </message>
    <message>
        <source>%1 %2 Hz</source>
        <translation>‏%1 %2 هرتز</translation>
    </message>
    <message>
        <source>%1 result</source>
        <translation>نتیجهٔ %1</translation>
    </message>
    <message>
        <source>RIGHT EAR</source>
        <translation>گوش راست</translation>
    </message>
    <message>
        <source>LEFT EAR</source>
        <translation>گوش چپ</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>نتیجه:</translation>
    </message>
    <message>
        <source>Additional comments for Right ear</source>
        <translation>توضیحات بیشتر برای گوش راست</translation>
    </message>
    <message>
        <source>Additional comments for Left ear</source>
        <translation>توضیحات بیشتر برای گوش چپ</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>نتیجه</translation>
    </message>
    <message>
        <source>%1: no result</source>
        <translation>%1: بدون نتیجه</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>There is no default printer.</source>
        <translation>چاپگر پیش‌فرضی وجود ندارد.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;.</source>
        <translation>چاپگری با نام «%1» وجود ندارد.</translation>
    </message>
    <message>
        <source>Print preview note</source>
        <translation>یادداشت پیش‌نمایش چاپ</translation>
    </message>
    <message>
        <source>Print: %1</source>
        <translation>چاپ: %1</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>فرم</translation>
    </message>
    <message>
        <source>&amp;Form to print:</source>
        <translation>فرم چاپی (&amp;F):</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>فرم:</translation>
    </message>
</context>
<context>
    <name>CRegisterClient</name>
    <message>
        <source>The examination is in its file &quot;%1&quot;; the register, made by a newer Kel, is not written to.</source>
        <translation>معاینه در فایل خود «%1» است؛ در دفتر بیماران، که با Kel جدیدتری ساخته شده است، نوشته نمی‌شود.</translation>
    </message>
    <message>
        <source>The examination is saved in its file &quot;%1&quot;; it will be registered at the next save.</source>
        <translation>معاینه در فایل خود «%1» ذخیره شد؛ در ذخیرهٔ بعدی ثبت می‌شود.</translation>
    </message>
    <message>
        <source>The examination &quot;%1&quot; is not in the register yet; it will be registered at the next save.</source>
        <translation>معاینهٔ «%1» هنوز در دفتر بیماران نیست؛ در ذخیرهٔ بعدی ثبت می‌شود.</translation>
    </message>
    <message>
        <source>The examination is saved in its file &quot;%1&quot;; the register keeps the version saved on %2.</source>
        <translation>معاینه در فایل خود «%1» ذخیره شد؛ دفتر بیماران نسخهٔ ذخیره‌شده روی %2 را نگه می‌دارد.</translation>
    </message>
    <message>
        <source>The examination is saved in its file &quot;%1&quot;; Kel registers it as soon as the register answers.</source>
        <translation>معاینه در فایل خود «%1» ذخیره شد؛ ‏Kel به محض پاسخ دادن دفتر بیماران آن را ثبت می‌کند.</translation>
    </message>
    <message>
        <source>Connected to %1 on this PC.</source>
        <translation>به %1 روی همین رایانه وصل شد.</translation>
    </message>
    <message>
        <source>Connected to %1; the connection is encrypted.</source>
        <translation>به %1 وصل شد؛ اتصال رمزنگاری‌شده است.</translation>
    </message>
    <message>
        <source>Connected to %1; the connection is NOT encrypted: ask the clinic&apos;s IT person to give the server a certificate.</source>
        <translation>به %1 وصل شد؛ اتصال رمزنگاری‌شده نیست: از مسئول فناوری اطلاعات کلینیک بخواهید برای سرور گواهی نصب کند.</translation>
    </message>
    <message>
        <source>The register has no verified backup: make one under Option &gt; Register...</source>
        <translation>دفتر بیماران پشتیبانِ وارسی‌شده ندارد: از تنظیمات &gt; دفتر بیماران... یکی بگیرید</translation>
    </message>
    <message>
        <source>Patients&apos; register: %1.</source>
        <translation>دفتر بیماران: %1.</translation>
    </message>
    <message>
        <source>The register&apos;s last verified backup is from %1: make one under Option &gt; Register...</source>
        <translation>آخرین پشتیبانِ وارسی‌شدهٔ دفتر بیماران مربوط به %1 است: از تنظیمات &gt; دفتر بیماران... پشتیبان تازه‌ای بگیرید</translation>
    </message>
</context>
<context>
    <name>CRegisterDlg</name>
    <message>
        <source>Register</source>
        <translation>دفتر بیماران</translation>
    </message>
    <message>
        <source>&amp;Off: the examinations are kept in their files only</source>
        <translation>خاموش: معاینه‌ها فقط در فایل‌های خود نگه‌داری می‌شوند (&amp;O)</translation>
    </message>
    <message>
        <source>On this &amp;PC, in a file of this user&apos;s</source>
        <translation>روی همین رایانه، در فایلی از آنِ این کاربر (&amp;P)</translation>
    </message>
    <message>
        <source>On the clinic&apos;s &amp;server (PostgreSQL), shared by the clinic&apos;s PCs</source>
        <translation>روی سرور کلینیک (PostgreSQL)، مشترک میان رایانه‌های کلینیک (&amp;S)</translation>
    </message>
    <message>
        <source>The server&apos;s password is never stored by Kel: it is read from ~/.pgpass, or Kel asks for it once a session. &quot;Setting up the clinic&apos;s server&quot; in the user guide tells the clinic&apos;s IT person what to prepare.</source>
        <translation>‏Kel هرگز گذرواژهٔ سرور را ذخیره نمی‌کند: گذرواژه از ~/.pgpass خوانده می‌شود، یا Kel در هر نشست یک بار آن را می‌پرسد. بخش «راه‌اندازی سرور کلینیک» در راهنمای کاربر به مسئول فناوری اطلاعات کلینیک می‌گوید چه چیزی را آماده کند.</translation>
    </message>
    <message>
        <source>KEL_REGISTER is set in this program&apos;s environment: it is used instead of what is chosen here.</source>
        <translation>‏KEL_REGISTER در محیط این برنامه تعیین شده است: به‌جای آنچه اینجا انتخاب می‌شود، همان به کار می‌رود.</translation>
    </message>
    <message>
        <source>Where the register is</source>
        <translation>محل دفتر بیماران</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>فایل (&amp;F):</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>میزبان (&amp;H):</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>میزبان</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>نام یا نشانی سرور</translation>
    </message>
    <message>
        <source>5432 (the usual)</source>
        <translation>۵۴۳۲ (معمول)</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>درگاه (&amp;R):</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>درگاه</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>پایگاه داده (&amp;D):</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>پایگاه داده</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>کاربر (&amp;U):</translation>
    </message>
    <message>
        <source>User</source>
        <translation>کاربر</translation>
    </message>
    <message>
        <source>&amp;Encrypted connection: check the server&apos;s certificate</source>
        <translation>اتصال رمزنگاری‌شده: گواهی سرور بررسی شود (&amp;E)</translation>
    </message>
    <message>
        <source>Encrypted connection</source>
        <translation>اتصال رمزنگاری‌شده</translation>
    </message>
    <message>
        <source>the clinic&apos;s certificate authority (a .crt file)</source>
        <translation>مرجع صدور گواهی کلینیک (یک فایل ‎.crt)</translation>
    </message>
    <message>
        <source>Certificate authority</source>
        <translation>مرجع صدور گواهی</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>انتخاب... (&amp;H)</translation>
    </message>
    <message>
        <source>Choose the certificate authority</source>
        <translation>انتخاب مرجع صدور گواهی</translation>
    </message>
    <message>
        <source>Certificate &amp;authority:</source>
        <translation>مرجع صدور گواهی (&amp;A):</translation>
    </message>
    <message>
        <source>The clinic&apos;s certificate authority</source>
        <translation>مرجع صدور گواهی کلینیک</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem);;All files (*)</source>
        <translation>گواهی‌ها (*.crt *.pem);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>a file on this PC, not sent over the network</source>
        <translation>فایلی روی همین رایانه، که از شبکه فرستاده نمی‌شود</translation>
    </message>
    <message>
        <source>the connection is encrypted (SSL)</source>
        <translation>اتصال رمزگذاری‌شده است (SSL)</translation>
    </message>
    <message>
        <source>the connection is NOT encrypted</source>
        <translation>اتصال رمزگذاری‌نشده است</translation>
    </message>
    <message>
        <source>whether the connection is encrypted is not known</source>
        <translation>رمزگذاری اتصال معلوم نیست</translation>
    </message>
    <message>
        <source>&amp;Test connection</source>
        <translation>آزمودن اتصال (&amp;T)</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>آزمودن اتصال</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>آزمون اتصال</translation>
    </message>
    <message>
        <source>The register is off: nothing to connect to.</source>
        <translation>دفتر بیماران خاموش است: چیزی برای اتصال نیست.</translation>
    </message>
    <message>
        <source>Not reached: %1</source>
        <translation>دسترسی نشد: %1</translation>
    </message>
    <message>
        <source>Reached %1: schema version %2%3; %4.</source>
        <translation>به %1 دسترسی شد: نسخهٔ طرح‌واره %2%3؛ %4.</translation>
    </message>
    <message>
        <source> (a newer Kel&apos;s: read only)</source>
        <translation> (از Kel جدیدتر: فقط خواندنی)</translation>
    </message>
</context>
<context>
    <name>CRegisterList</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>نام خانوادگی</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Last examination</source>
        <translation>آخرین معاینه</translation>
    </message>
    <message>
        <source>Examinations</source>
        <translation>معاینه‌ها</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Audiologist</source>
        <translation>شنوایی‌شناس</translation>
    </message>
    <message>
        <source>PTA right</source>
        <translation>‏PTA راست</translation>
    </message>
    <message>
        <source>PTA left</source>
        <translation>‏PTA چپ</translation>
    </message>
    <message>
        <source>Grade right</source>
        <translation>درجهٔ راست</translation>
    </message>
    <message>
        <source>Grade left</source>
        <translation>درجهٔ چپ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>رایانه</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>زمان ذخیره</translation>
    </message>
    <message>
        <source>Pure-tone average of air conduction over 500, 1000, 2000 and 4000 Hz, dB HL</source>
        <translation>میانگین تون خالص هدایت هوایی در ۵۰۰، ۱۰۰۰، ۲۰۰۰ و ۴۰۰۰ هرتز، dB HL</translation>
    </message>
    <message>
        <source>Hearing-loss grade (WHO 2021) of the ear&apos;s 500/1000/2000/4000 Hz average</source>
        <translation>درجهٔ کم‌شنوایی (WHO ۲۰۲۱) بر پایهٔ میانگین ۵۰۰/۱۰۰۰/۲۰۰۰/۴۰۰۰ هرتز گوش</translation>
    </message>
</context>
<context>
    <name>CRegisterWorker</name>
    <message>
        <source>the examination is no longer in the register</source>
        <translation>این معاینه دیگر در دفتر بیماران نیست</translation>
    </message>
</context>
<context>
    <name>CReport</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
</context>
<context>
    <name>CSISI3</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>CSpeech3</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>CToneDecay1</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>CUSBComm</name>
    <message>
        <source>Receive packet timeout.%1 ms</source>
        <translation>مهلت دریافت بسته به پایان رسید. %1 میلی‌ثانیه</translation>
    </message>
    <message>
        <source>USB Port Error</source>
        <translation>خطای درگاه USB</translation>
    </message>
    <message>
        <source>Set baud rate Error</source>
        <translation>خطای تنظیم سرعت باود</translation>
    </message>
</context>
<context>
    <name>CWebber</name>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Mid Line</source>
        <translation>خط وسط</translation>
    </message>
    <message>
        <source>False</source>
        <translation>کاذب</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Webber</source>
        <translation>وبر</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>The destination folder must be a full path, beginning with &quot;/&quot; (such as &quot;%1&quot;): &quot;%2&quot; is not.</source>
        <translation>پوشهٔ مقصد باید مسیری کامل باشد که با «/» آغاز می‌شود (مانند «%1»)؛ «%2» چنین نیست.</translation>
    </message>
    <message>
        <source>can not create the folder</source>
        <translation>ساختن پوشه ممکن نیست</translation>
    </message>
    <message>
        <source>Cilinical audiometer setup</source>
        <translation>نصب ادیومتر بالینی</translation>
    </message>
    <message>
        <source>Are you sure yo want to exit?</source>
        <translation>آیا مطمئن هستید که می‌خواهید خارج شوید؟</translation>
    </message>
</context>
<context>
    <name>CWorklistDlg</name>
    <message>
        <source>Patient</source>
        <translation>بیمار</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Order number</source>
        <translation>شمارهٔ درخواست</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Referrer</source>
        <translation>پزشک ارجاع‌دهنده</translation>
    </message>
    <message>
        <source>Begun</source>
        <translation>آغازشده</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>فهرست کار</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>name, family, number or order number</source>
        <translation>نام، نام خانوادگی، شماره یا شمارهٔ درخواست</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>جستجو (&amp;S):</translation>
    </message>
    <message>
        <source>Open orders</source>
        <translation>درخواست‌های باز</translation>
    </message>
    <message>
        <source>Start &amp;examination</source>
        <translation>آغاز معاینه (&amp;E)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>%1 of %2 open orders shown.</source>
        <translation>%1 از %2 درخواست باز نمایش داده شده است.</translation>
    </message>
</context>
<context>
    <name>ClinicLogo</name>
    <message>
        <source>at %1 x %2 pixels it is larger than a logo can be (%3 pixels a side)</source>
        <translation>با %1 × %2 پیکسل از بیشترین اندازهٔ نشان بزرگ‌تر است (%3 پیکسل در هر ضلع)</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is larger than a logo can be (%3 bytes as a bitmap)</source>
        <translation>با %1 × %2 پیکسل از بیشترین اندازهٔ نشان بزرگ‌تر است (%3 بایت به‌صورت bitmap)</translation>
    </message>
    <message>
        <source>it is not a picture Kel can read</source>
        <translation>تصویری نیست که Kel بتواند بخواند</translation>
    </message>
    <message>
        <source>the picture could not be converted</source>
        <translation>تصویر را نمی‌توان تبدیل کرد</translation>
    </message>
</context>
<context>
    <name>ClinicalReport</name>
    <message>
        <source>The clinical report cannot be printed: %1.</source>
        <translation>گزارش بالینی چاپ نمی‌شود: %1.</translation>
    </message>
    <message>
        <source>Audiologist: %1</source>
        <translation>شنوایی‌شناس: %1</translation>
    </message>
    <message>
        <source>Telephone: %1</source>
        <translation>تلفن: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحهٔ %1 از %2</translation>
    </message>
    <message>
        <source>the printer cannot be written to</source>
        <translation>نمی‌توان روی چاپگر نوشت</translation>
    </message>
    <message>
        <source>the printer took no further page</source>
        <translation>چاپگر صفحهٔ دیگری نپذیرفت</translation>
    </message>
    <message>
        <source>the printer could not finish the report</source>
        <translation>چاپگر نتوانست گزارش را تمام کند</translation>
    </message>
    <message>
        <source>Clinical Report</source>
        <translation>گزارش بالینی</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>بیمار</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>نام خانوادگی</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>سن</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>جنس</translation>
    </message>
    <message>
        <source>Occupation</source>
        <translation>شغل</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>تلفن</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Referred by</source>
        <translation>ارجاع‌دهنده</translation>
    </message>
    <message>
        <source>Audiologist</source>
        <translation>شنوایی‌شناس</translation>
    </message>
    <message>
        <source>calls on the telephone</source>
        <translation>مکالمهٔ تلفنی</translation>
    </message>
    <message>
        <source>loud places</source>
        <translation>محیط پرصدا</translation>
    </message>
    <message>
        <source>localization</source>
        <translation>تعیین جهت صدا</translation>
    </message>
    <message>
        <source>conversation</source>
        <translation>گفت‌وگو</translation>
    </message>
    <message>
        <source>calm places</source>
        <translation>مکان آرام</translation>
    </message>
    <message>
        <source>others</source>
        <translation>سایر</translation>
    </message>
    <message>
        <source>in time</source>
        <translation>با زمان</translation>
    </message>
    <message>
        <source>in position</source>
        <translation>با وضعیت</translation>
    </message>
    <message>
        <source>left ear</source>
        <translation>گوش چپ</translation>
    </message>
    <message>
        <source>right ear</source>
        <translation>گوش راست</translation>
    </message>
    <message>
        <source>the same</source>
        <translation>یکسان</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>نامعلوم</translation>
    </message>
    <message>
        <source>Case history</source>
        <translation>شرح حال</translation>
    </message>
    <message>
        <source>Main problem</source>
        <translation>مشکل اصلی</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>زمان شروع</translation>
    </message>
    <message>
        <source>Hearing is hard in</source>
        <translation>دشواری شنیدن در</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>تغییر شنوایی</translation>
    </message>
    <message>
        <source>Best ear</source>
        <translation>گوش بهتر</translation>
    </message>
    <message>
        <source>Illnesses</source>
        <translation>بیماری‌ها</translation>
    </message>
    <message>
        <source>Family history</source>
        <translation>سابقهٔ خانوادگی</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>خویشاوند</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>نسبت</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>علت</translation>
    </message>
    <message>
        <source>Pregnancy length</source>
        <translation>طول بارداری</translation>
    </message>
    <message>
        <source>Illness in pregnancy</source>
        <translation>بیماری در بارداری</translation>
    </message>
    <message>
        <source>Miscarriage</source>
        <translation>سقط جنین</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>نوع زایمان</translation>
    </message>
    <message>
        <source>Birth weight</source>
        <translation>وزن هنگام تولد</translation>
    </message>
    <message>
        <source>First weeks of life</source>
        <translation>هفته‌های نخست زندگی</translation>
    </message>
    <message>
        <source>More comments</source>
        <translation>توضیحات بیشتر</translation>
    </message>
    <message>
        <source>Case history report</source>
        <translation>گزارش شرح حال</translation>
    </message>
    <message>
        <source>Right ear</source>
        <translation>گوش راست</translation>
    </message>
    <message>
        <source>Left ear</source>
        <translation>گوش چپ</translation>
    </message>
    <message>
        <source>Right ear, comments</source>
        <translation>توضیحات گوش راست</translation>
    </message>
    <message>
        <source>Left ear, comments</source>
        <translation>توضیحات گوش چپ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>آزمون</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>گوش</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>هرتز</translation>
    </message>
    <message>
        <source>Clinical summary</source>
        <translation>خلاصهٔ بالینی</translation>
    </message>
    <message>
        <source>Otoscopy</source>
        <translation>اتوسکوپی</translation>
    </message>
    <message>
        <source>Tuning-fork tests</source>
        <translation>آزمون‌های دیاپازون</translation>
    </message>
    <message>
        <source>Pure-tone audiometry</source>
        <translation>ادیومتری تون خالص</translation>
    </message>
    <message>
        <source>Speech audiometry</source>
        <translation>ادیومتری گفتاری</translation>
    </message>
    <message>
        <source>Tone decay</source>
        <translation>زوال تون</translation>
    </message>
    <message>
        <source>SISI</source>
        <translation>SISI</translation>
    </message>
    <message>
        <source>ABLB</source>
        <translation>ABLB</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
</context>
<context>
    <name>ClinicalReportCommand</name>
    <message>
        <source>&quot;%1&quot; cannot be written (%2)</source>
        <translation>«%1» نوشته نمی‌شود (%2)</translation>
    </message>
    <message>
        <source>its report &quot;%1&quot; cannot be read</source>
        <translation>گزارش آن «%1» خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>usage: kel --clinical-report DOCUMENT OUT.pdf</source>
        <translation>کاربرد: kel --clinical-report DOCUMENT OUT.pdf</translation>
    </message>
    <message>
        <source>the document &quot;%1&quot; cannot be read: %2</source>
        <translation>سند «%1» خوانده نمی‌شود: %2</translation>
    </message>
    <message>
        <source>the clinical report &quot;%1&quot; cannot be written: %2</source>
        <translation>گزارش بالینی «%1» نوشته نمی‌شود: %2</translation>
    </message>
    <message>
        <source>the folder takes no file</source>
        <translation>پوشه فایلی نمی‌پذیرد</translation>
    </message>
</context>
<context>
    <name>D2xxTransport</name>
    <message>
        <source>ZR70 through the D2XX driver</source>
        <translation>‏ZR70 از راه درایور D2XX</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>the folder cannot be read (%1)</source>
        <translation>پوشه خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>خوانده نمی‌شود (%1)</translation>
    </message>
</context>
<context>
    <name>DocumentPages</name>
    <message>
        <source>Case History</source>
        <translation>شرح حال</translation>
    </message>
    <message>
        <source>Otoscopy</source>
        <translation>اتوسکوپی</translation>
    </message>
    <message>
        <source>Primary test</source>
        <translation>آزمون اولیه</translation>
    </message>
    <message>
        <source>PTA</source>
        <translation>PTA</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>گفتاری</translation>
    </message>
    <message>
        <source>Tone Decay</source>
        <translation>زوال تون</translation>
    </message>
    <message>
        <source>SISI Test</source>
        <translation>آزمون SISI</translation>
    </message>
    <message>
        <source>ABLB Test</source>
        <translation>آزمون ABLB</translation>
    </message>
</context>
<context>
    <name>ExamDocument</name>
    <message>
        <source>it is damaged or it is not a Kel document</source>
        <translation>آسیب دیده است یا سند Kel نیست</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, more than any examination holds</source>
        <translation>بزرگ‌تر از %1 مگابایت است، بیش از آنچه هر معاینه‌ای دارد</translation>
    </message>
</context>
<context>
    <name>ExamExport</name>
    <message>
        <source>&quot;%1&quot; cannot be written (%2)</source>
        <translation>«%1» نوشته نمی‌شود (%2)</translation>
    </message>
</context>
<context>
    <name>ExamRecord</name>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>باز نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>فایل نیست</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>it is damaged or it is not a Kel document</source>
        <translation>آسیب دیده است یا سند Kel نیست</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>it is not on the installation medium</source>
        <translation>روی رسانهٔ نصب نیست</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2)</source>
        <translation>«%1» نوشته نمی‌شود (%2)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Export FHIR R4</source>
        <translation>صدور FHIR R4</translation>
    </message>
    <message>
        <source>FHIR R4 bundle (*.json);;All Files (*)</source>
        <translation>بستهٔ FHIR R4 (*.json);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>صدور CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All Files (*)</source>
        <translation>‏CSV (*.csv);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>The examination was not exported: %1.</source>
        <translation>معاینه صادر نشد: %1.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>به %1 صادر شد</translation>
    </message>
</context>
<context>
    <name>FolderImport</name>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>it is not a folder that can be read</source>
        <translation>پوشه‌ای خواندنی نیست</translation>
    </message>
    <message>
        <source>the register refuses it (%1)</source>
        <translation>دفتر بیماران آن را نمی‌پذیرد (%1)</translation>
    </message>
</context>
<context>
    <name>FormPdf</name>
    <message>
        <source>the printed form cannot be made (%1)</source>
        <translation>فرم چاپی ساخته نمی‌شود (%1)</translation>
    </message>
</context>
<context>
    <name>FormPrinter</name>
    <message>
        <source>The PDF file &quot;%1&quot; cannot be written (%2).</source>
        <translation>فایل PDF &quot;%1&quot; را نمی‌توان نوشت (%2).</translation>
    </message>
    <message>
        <source>the page cannot be begun</source>
        <translation>صفحه را نمی‌توان آغاز کرد</translation>
    </message>
    <message>
        <source>the page cannot be finished</source>
        <translation>صفحه را نمی‌توان به پایان رساند</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>چاپگر &quot;%1&quot; را نمی‌توان به کار برد.</translation>
    </message>
    <message>
        <source>The page could not be finished on &quot;%1&quot;.</source>
        <translation>صفحه روی &quot;%1&quot; به پایان نرسید.</translation>
    </message>
    <message>
        <source>No form is chosen under Option &gt; Print: the form &quot;%1&quot; is printed.</source>
        <translation>در تنظیمات &gt; چاپ فرمی انتخاب نشده است: فرم &quot;%1&quot; چاپ می‌شود.</translation>
    </message>
    <message>
        <source>The form is printed at %1% of its size to fit the printable area.</source>
        <translation>فرم با %1٪ اندازهٔ خود چاپ می‌شود تا در ناحیهٔ چاپ‌شدنی جا شود.</translation>
    </message>
    <message>
        <source>The picture size in &quot;%1&quot; is not a number: the pictures are printed at the default size, %2.</source>
        <translation>اندازهٔ تصویر در &quot;%1&quot; عدد نیست: تصویرها با اندازهٔ پیش‌فرض، %2، چاپ می‌شوند.</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>The last action was stopped: %1.</source>
        <translation>آخرین کار متوقف شد: %1.</translation>
    </message>
    <message>
        <source>The last action was stopped by an unexpected failure.</source>
        <translation>آخرین کار بر اثر خطایی پیش‌بینی‌نشده متوقف شد.</translation>
    </message>
</context>
<context>
    <name>HistoryDrawing</name>
    <message>
        <source>Right</source>
        <translation>گوش راست</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>گوش چپ</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>تغییر</translation>
    </message>
    <message>
        <source>Thresholds of the first series, in dB HL. Shift: the later threshold minus the earlier.</source>
        <translation>آستانه‌های سری نخست، بر حسب dB HL. تغییر: آستانهٔ بعدی منهای آستانهٔ قبلی.</translation>
    </message>
    <message>
        <source>* a shift of 10 dB or more, either way.   NR: no response at that level: no shift is given.</source>
        <translation>* تغییر ۱۰ دسی‌بل یا بیشتر، در هر جهت.   NR: بدون پاسخ در آن سطح: تغییری داده نمی‌شود.</translation>
    </message>
    <message>
        <source>Hearing history: %1</source>
        <translation>سابقهٔ شنوایی: %1</translation>
    </message>
    <message>
        <source>Hearing history: %1, No. %2</source>
        <translation>سابقهٔ شنوایی: %1، شمارهٔ %2</translation>
    </message>
    <message>
        <source>%1: %2   %3   saved %4 by %5</source>
        <translation>‏%1: %2   %3   ذخیره‌شده در %4 توسط %5</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(بدون تاریخ)</translation>
    </message>
    <message>
        <source>Earlier, dotted</source>
        <translation>قبلی، نقطه‌چین</translation>
    </message>
    <message>
        <source>Later, solid</source>
        <translation>بعدی، خط پیوسته</translation>
    </message>
</context>
<context>
    <name>HospitalMenu</name>
    <message>
        <source>The examination was not sent to the hospital: %1.</source>
        <translation>معاینه به بیمارستان ارسال نشد: %1.</translation>
    </message>
    <message>
        <source>Sending the examination to the hospital…</source>
        <translation>در حال ارسال معاینه به بیمارستان…</translation>
    </message>
    <message>
        <source>The case history of the order could not be written.</source>
        <translation>شرح حال درخواست نوشته نشد.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Kel will show its windows in the language you chose from its next start.</source>
        <translation>‏Kel از اجرای بعدی، پنجره‌هایش را به زبانی که انتخاب کردید نشان می‌دهد.</translation>
    </message>
</context>
<context>
    <name>LinkChoice</name>
    <message>
        <source>a ZR70 (looked for: the D2XX driver, then an FTDI serial port)</source>
        <translation>یک ZR70 (جست‌وجو: نخست درایور D2XX، سپس درگاه سریال FTDI)</translation>
    </message>
    <message>
        <source>the ZR70 through the D2XX driver</source>
        <translation>‏ZR70 از راه درایور D2XX</translation>
    </message>
    <message>
        <source>the serial port %1</source>
        <translation>درگاه سریال %1</translation>
    </message>
    <message>
        <source>the simulated instrument</source>
        <translation>دستگاه شبیه‌سازی‌شده</translation>
    </message>
    <message>
        <source>a link Kel does not know</source>
        <translation>اتصالی که Kel نمی‌شناسد</translation>
    </message>
    <message>
        <source>no instrument</source>
        <translation>بدون دستگاه</translation>
    </message>
</context>
<context>
    <name>LinkHandle</name>
    <message>
        <source>no instrument</source>
        <translation>بدون دستگاه</translation>
    </message>
</context>
<context>
    <name>NativeFile</name>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>بزرگ‌تر از %1 بایت است</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>فایل عادی نیست</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>فایل فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>it is in a folder that everyone may write to and that belongs to another user</source>
        <translation>در پوشه‌ای است که همه می‌توانند در آن بنویسند و از آنِ کاربر دیگری است</translation>
    </message>
</context>
<context>
    <name>PdfInfo</name>
    <message>
        <source>it is not a PDF file as Kel writes them</source>
        <translation>فایل PDF از نوعی که Kel می‌نویسد نیست</translation>
    </message>
</context>
<context>
    <name>PendingWork</name>
    <message>
        <source>&quot;%1&quot; is not the name of an item</source>
        <translation>«%1» نام یک مورد نیست</translation>
    </message>
</context>
<context>
    <name>PrintForms</name>
    <message>
        <source>Hearing Evaluation, Large</source>
        <translation>ارزیابی شنوایی، بزرگ</translation>
    </message>
    <message>
        <source>Hearing Evaluation, Small</source>
        <translation>ارزیابی شنوایی، کوچک</translation>
    </message>
    <message>
        <source>Site of Lesion, Large</source>
        <translation>تعیین محل ضایعه، بزرگ</translation>
    </message>
    <message>
        <source>Site of Lesion, Small</source>
        <translation>تعیین محل ضایعه، کوچک</translation>
    </message>
    <message>
        <source>Report, Large</source>
        <translation>گزارش، بزرگ</translation>
    </message>
    <message>
        <source>Report, Small</source>
        <translation>گزارش، کوچک</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>&quot;%1&quot; cannot be made (%2)</source>
        <translation>«%1» ساخته نمی‌شود (%2)</translation>
    </message>
</context>
<context>
    <name>RegisterBackup</name>
    <message>
        <source>the snapshot &quot;%1&quot; cannot be read: %2</source>
        <translation>نسخهٔ لحظه‌ای «%1» خوانده نمی‌شود: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>«%1» نوشته نمی‌شود: %2</translation>
    </message>
    <message>
        <source>the snapshot could not be written: %1</source>
        <translation>نسخهٔ لحظه‌ای نوشته نشد: %1</translation>
    </message>
    <message>
        <source>the register could not be read: %1</source>
        <translation>دفتر بیماران خوانده نشد: %1</translation>
    </message>
    <message>
        <source>the table %1 could not be copied: %2</source>
        <translation>جدول %1 رونوشت نشد: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>«%1» خوانده نمی‌شود: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: %2</source>
        <translation>«%1» آسیب دیده است: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a backup of Kel&apos;s register</source>
        <translation>«%1» پشتیبانِ دفتر بیماران Kel نیست</translation>
    </message>
    <message>
        <source>its manifest cannot be found</source>
        <translation>فهرست محتوای آن پیدا نمی‌شود</translation>
    </message>
    <message>
        <source>its manifest cannot be read</source>
        <translation>فهرست محتوای آن خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>the register it carries cannot be found</source>
        <translation>دفتری که در آن است پیدا نمی‌شود</translation>
    </message>
    <message>
        <source>it ends before the register it carries does</source>
        <translation>پیش از پایانِ دفتری که در آن است تمام می‌شود</translation>
    </message>
    <message>
        <source>the register it carries is not whole</source>
        <translation>دفتری که در آن است کامل نیست</translation>
    </message>
    <message>
        <source>its SHA-256 sum does not match its contents</source>
        <translation>چکیدهٔ SHA-256 آن با محتوایش نمی‌خواند</translation>
    </message>
    <message>
        <source>the register it carries does not match its manifest&apos;s SHA-256</source>
        <translation>دفتری که در آن است با چکیدهٔ SHA-256 فهرست محتوا نمی‌خواند</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 خوانده نشد: %2</translation>
    </message>
    <message>
        <source>%1 has no table %2</source>
        <translation>%1 جدول %2 را ندارد</translation>
    </message>
    <message>
        <source>%1 holds %2 rows of %3, the manifest says %4</source>
        <translation>%1 دارای %2 سطر از %3 است، فهرست محتوا %4 می‌گوید</translation>
    </message>
    <message>
        <source>the rows of %2 in %1 are not those the manifest sums</source>
        <translation>سطرهای %2 در %1 همان‌هایی نیستند که فهرست محتوا چکیده کرده است</translation>
    </message>
    <message>
        <source>%1: %2 documents do not match their SHA-256, the first &quot;%3&quot;</source>
        <translation>%1: %2 پرونده با چکیدهٔ SHA-256 خود نمی‌خوانند، نخستین «%3»</translation>
    </message>
    <message>
        <source>%1: its audit trail is not intact: %2</source>
        <translation>%1: سابقهٔ رویدادهای آن دست‌نخورده نیست: %2</translation>
    </message>
    <message>
        <source>the register the backup carries cannot be opened: %1</source>
        <translation>دفترِ درون پشتیبان باز نمی‌شود: %1</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>پشتیبان</translation>
    </message>
    <message>
        <source>the trial restore</source>
        <translation>بازگردانی آزمایشی</translation>
    </message>
    <message>
        <source>%1 is not empty (the table %2 holds rows): a backup is restored only into an empty register</source>
        <translation>%1 خالی نیست (جدول %2 سطر دارد): پشتیبان فقط در دفتر خالی بازگردانده می‌شود</translation>
    </message>
    <message>
        <source>the backup could not be restored: %1</source>
        <translation>پشتیبان بازگردانده نشد: %1</translation>
    </message>
    <message>
        <source>the restored register</source>
        <translation>دفتر بازگردانده‌شده</translation>
    </message>
</context>
<context>
    <name>RegisterConfig</name>
    <message>
        <source>&quot;%1&quot; is not a key=value pair</source>
        <translation>«%1» یک جفت key=value نیست</translation>
    </message>
    <message>
        <source>the quoted value of &quot;%1&quot; is not closed</source>
        <translation>گیومهٔ مقدار «%1» بسته نشده است</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number</source>
        <translation>«%1» شمارهٔ درگاه نیست</translation>
    </message>
    <message>
        <source>the address cannot be read (%1)</source>
        <translation>نشانی خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>the register</source>
        <translation>دفتر بیماران</translation>
    </message>
    <message>
        <source>the register file &quot;%1&quot;</source>
        <translation>فایل دفتر بیماران «%1»</translation>
    </message>
    <message>
        <source>the register &quot;%1&quot; on the server &quot;%2&quot;%3%4</source>
        <translation>دفتر بیماران «%1» روی سرور «%2»%3%4</translation>
    </message>
    <message>
        <source>this PC (local socket)</source>
        <translation>همین رایانه (سوکت محلی)</translation>
    </message>
    <message>
        <source> (port %1)</source>
        <translation> (درگاه %1)</translation>
    </message>
    <message>
        <source> as &quot;%1&quot;</source>
        <translation> با کاربر «%1»</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2. The register is off.</source>
        <translation>‏%1 خوانده نمی‌شود: %2. دفتر بیماران خاموش است.</translation>
    </message>
</context>
<context>
    <name>RegisterConnection</name>
    <message>
        <source>Qt&apos;s driver %1 (package %2) is not installed</source>
        <translation>درایور %1 از Qt (بستهٔ %2) نصب نشده است</translation>
    </message>
    <message>
        <source>schema %1; this Kel knows schema %2 and older</source>
        <translation>طرح‌وارهٔ %1؛ این Kel طرح‌وارهٔ %2 و پیش از آن را می‌شناسد</translation>
    </message>
    <message>
        <source>the register file&apos;s search index could not be made (%1): searches read the patients in order, which is slow in a large register</source>
        <translation>نمایهٔ جست‌وجوی فایل دفتر بیماران ساخته نشد (%1): جست‌وجو بیماران را به ترتیب می‌خواند که در دفتری بزرگ کند است</translation>
    </message>
    <message>
        <source>the register&apos;s search index could not be made (%1): searches read the patients in order, which is slow in a large register. A superuser of the server can run &quot;CREATE EXTENSION pg_trgm;&quot; in the register&apos;s database; Kel then makes the index the next time it connects</source>
        <translation>نمایهٔ جست‌وجوی دفتر بیماران ساخته نشد (%1): جست‌وجو بیماران را به ترتیب می‌خواند که در دفتری بزرگ کند است. کاربر ارشد سرور می‌تواند «CREATE EXTENSION pg_trgm;» را در پایگاه‌دادهٔ دفتر اجرا کند؛ Kel بار بعد که وصل شود نمایه را می‌سازد</translation>
    </message>
</context>
<context>
    <name>RegisterFault</name>
    <message>
        <source>%1 is turned off.</source>
        <translation>‏%1 خاموش است.</translation>
    </message>
    <message>
        <source>Option &gt; Register... (or KEL_REGISTER) turns it on.</source>
        <translation>با تنظیمات &gt; دفتر بیماران... (یا KEL_REGISTER) روشن می‌شود.</translation>
    </message>
    <message>
        <source>Kel cannot use %1: %2.</source>
        <translation>‏Kel نمی‌تواند از %1 استفاده کند: %2.</translation>
    </message>
    <message>
        <source>Install the package named, or ask the clinic&apos;s IT person to.</source>
        <translation>بستهٔ نام‌برده را نصب کنید، یا از مسئول فناوری اطلاعات کلینیک بخواهید آن را نصب کند.</translation>
    </message>
    <message>
        <source>Kel cannot make %1: %2.</source>
        <translation>‏Kel نمی‌تواند %1 را بسازد: %2.</translation>
    </message>
    <message>
        <source>Check that the folder can be written to, or choose another register under Option &gt; Register....</source>
        <translation>بررسی کنید که بتوان در پوشه نوشت، یا در تنظیمات &gt; دفتر بیماران... دفتر دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a register (%2).</source>
        <translation>‏%1 آسیب دیده است یا دفتر بیماران نیست (%2).</translation>
    </message>
    <message>
        <source>Move the file aside (Kel then starts a new register) or put back a copy from the backup.</source>
        <translation>فایل را به جای دیگری ببرید (Kel آنگاه دفتر تازه‌ای آغاز می‌کند) یا نسخه‌ای از پشتیبان را برگردانید.</translation>
    </message>
    <message>
        <source>%1 holds a database that is not a Kel register.</source>
        <translation>‏%1 پایگاه داده‌ای دارد که دفتر بیماران Kel نیست.</translation>
    </message>
    <message>
        <source>Choose another file or database under Option &gt; Register....</source>
        <translation>در تنظیمات &gt; دفتر بیماران... فایل یا پایگاه دادهٔ دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Kel cannot reach %1: %2.</source>
        <translation>‏Kel به %1 دسترسی ندارد: %2.</translation>
    </message>
    <message>
        <source>Check that the server is running and that this PC can reach it, or ask the clinic&apos;s IT person.</source>
        <translation>بررسی کنید که سرور در حال کار باشد و این رایانه به آن دسترسی داشته باشد، یا از مسئول فناوری اطلاعات کلینیک بپرسید.</translation>
    </message>
    <message>
        <source>The server has no database for %1: %2.</source>
        <translation>سرور پایگاه داده‌ای برای %1 ندارد: %2.</translation>
    </message>
    <message>
        <source>Ask the clinic&apos;s IT person to create it (see &quot;Setting up the clinic&apos;s server&quot; in the user guide).</source>
        <translation>از مسئول فناوری اطلاعات کلینیک بخواهید آن را بسازد (بخش «راه‌اندازی سرور کلینیک» در راهنمای کاربر را ببینید).</translation>
    </message>
    <message>
        <source>The server refused the login to %1: %2.</source>
        <translation>سرور ورود به %1 را نپذیرفت: %2.</translation>
    </message>
    <message>
        <source>Check the user under Option &gt; Register... and the password in ~/.pgpass, or ask the clinic&apos;s IT person.</source>
        <translation>کاربر را در تنظیمات &gt; دفتر بیماران... و گذرواژه را در ~/.pgpass بررسی کنید، یا از مسئول فناوری اطلاعات کلینیک بپرسید.</translation>
    </message>
    <message>
        <source>%1 asks for a password.</source>
        <translation>‏%1 گذرواژه می‌خواهد.</translation>
    </message>
    <message>
        <source>Put it into ~/.pgpass, or type it when Kel asks for it.</source>
        <translation>آن را در ~/.pgpass بگذارید، یا هنگامی که Kel می‌پرسد آن را تایپ کنید.</translation>
    </message>
    <message>
        <source>%1 did not answer in time: %2.</source>
        <translation>‏%1 به‌موقع پاسخ نداد: %2.</translation>
    </message>
    <message>
        <source>Try again later; if it goes on, ask the clinic&apos;s IT person to look at the server or the network.</source>
        <translation>بعداً دوباره امتحان کنید؛ اگر ادامه یافت، از مسئول فناوری اطلاعات کلینیک بخواهید سرور یا شبکه را بررسی کند.</translation>
    </message>
    <message>
        <source>%1 was made by a newer Kel (%2); this Kel does not write into it.</source>
        <translation>‏%1 با Kel جدیدتری ساخته شده است (%2)؛ این Kel در آن نمی‌نویسد.</translation>
    </message>
    <message>
        <source>Install the newer Kel on this PC.</source>
        <translation>‏Kel جدیدتر را روی این رایانه نصب کنید.</translation>
    </message>
    <message>
        <source>%1 reported an error: %2.</source>
        <translation>‏%1 خطایی گزارش کرد: %2.</translation>
    </message>
    <message>
        <source>If it goes on, ask the clinic&apos;s IT person.</source>
        <translation>اگر ادامه یافت، از مسئول فناوری اطلاعات کلینیک بپرسید.</translation>
    </message>
    <message>
        <source>%1 %2 Kel goes on working with the files.</source>
        <translation>‏%1 %2 Kel با فایل‌ها به کار ادامه می‌دهد.</translation>
    </message>
    <message>
        <source>The register on %1 does not answer (%2 s).</source>
        <translation>دفتر بیماران روی %1 پاسخ نمی‌دهد (%2 ثانیه).</translation>
    </message>
    <message>
        <source>Kel tries again at the next call; if it goes on, ask the clinic&apos;s IT person to look at the server.</source>
        <translation>‏Kel در درخواست بعدی دوباره تلاش می‌کند؛ اگر ادامه یافت، از مسئول فناوری اطلاعات کلینیک بخواهید سرور را بررسی کند.</translation>
    </message>
    <message>
        <source>The login to %1 worked but this role may not write: %2.</source>
        <translation>ورود به %1 انجام شد ولی این نقش اجازهٔ نوشتن ندارد: %2.</translation>
    </message>
    <message>
        <source>Ask the clinic&apos;s IT person to give the role the right to write, or choose another user under Option &gt; Register....</source>
        <translation>از مسئول فناوری اطلاعات کلینیک بخواهید به این نقش اجازهٔ نوشتن بدهد، یا کاربر دیگری را در تنظیمات &gt; دفتر بیماران... انتخاب کنید.</translation>
    </message>
    <message>
        <source>this PC</source>
        <translation>همین رایانه</translation>
    </message>
</context>
<context>
    <name>RegisterSearch</name>
    <message>
        <source>the copy of the examination does not match its SHA-256</source>
        <translation>نسخهٔ معاینه با SHA-256 خود مطابقت ندارد</translation>
    </message>
</context>
<context>
    <name>SdiDocument</name>
    <message>
        <source>Untitled</source>
        <translation>بی‌نام</translation>
    </message>
    <message>
        <source>Cannot open the document &quot;%1&quot;: %2.</source>
        <translation>سند «%1» باز نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>Cannot read the document &quot;%1&quot;: %2.</source>
        <translation>سند «%1» خوانده نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>it is damaged or it is not a Kel document</source>
        <translation>آسیب دیده است یا سند Kel نیست</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>سند «%1» باز نمی‌شود: %2. چیزی تغییر نکرد.</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; could not be saved: %2.</source>
        <translation>سند «%1» ذخیره نشد: %2.</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; could not be saved: &quot;%2&quot;, which goes with it, cannot be written (%3).</source>
        <translation>سند «%1» ذخیره نشد: «%2» که همراه آن است نوشته نمی‌شود (%3).</translation>
    </message>
</context>
<context>
    <name>SerialTransport</name>
    <message>
        <source>ZR70 on %1</source>
        <translation>‏ZR70 روی %1</translation>
    </message>
</context>
<context>
    <name>SetupTemplates</name>
    <message>
        <source>Clinical audiometer setup</source>
        <translation>نصب ادیومتر بالینی</translation>
    </message>
    <message>
        <source>Welcome to the Clinical audiometer installation program</source>
        <translation>به برنامهٔ نصب ادیومتر بالینی خوش آمدید</translation>
    </message>
    <message>
        <source>Begin the installation</source>
        <translation>آغاز نصب</translation>
    </message>
    <message>
        <source>Begin the installation by clicking the button .</source>
        <translation>برای آغاز نصب، روی دکمه کلیک کنید.</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Software will be inistall at specified destination directory</source>
        <translation>نرم‌افزار در پوشهٔ مقصد زیر نصب می‌شود</translation>
    </message>
    <message>
        <source>E&amp;xit Setup</source>
        <translation>خروج (&amp;X)</translation>
    </message>
    <message>
        <source>Setup will add items to the group shown in the Start menu. </source>
        <translation>نصب، گزینه‌ها را به این گروه منوی شروع می‌افزاید. </translation>
    </message>
    <message>
        <source>You can enter a new group name below</source>
        <translation>نام گروه تازه را می‌توانید در زیر وارد کنید</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>ادامه (&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>انصراف (&amp;A)</translation>
    </message>
    <message>
        <source>Begin the installation by clicking the button.</source>
        <translation>برای آغاز نصب، روی دکمه کلیک کنید.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>پیشرفت</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>نصب</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>کپی فایل‌ها</translation>
    </message>
</context>
<context>
    <name>SimTransport</name>
    <message>
        <source>simulated ZR70</source>
        <translation>‏ZR70 شبیه‌سازی‌شده</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>another program</source>
        <translation>برنامه‌ای دیگر</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>فرایند %1 روی %2</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>این رایانه</translation>
    </message>
    <message>
        <source>the document&apos;s name is too long</source>
        <translation>نام سند بیش از اندازه بلند است</translation>
    </message>
    <message>
        <source>there is no private folder for its socket</source>
        <translation>پوشهٔ خصوصی‌ای برای سوکت آن وجود ندارد</translation>
    </message>
    <message>
        <source>its socket belongs to another user</source>
        <translation>سوکت آن به کاربر دیگری تعلق دارد</translation>
    </message>
    <message>
        <source>its socket belongs to another program than the one that holds the folder</source>
        <translation>سوکت آن به برنامه‌ای جز برنامهٔ نگه‌دارندهٔ پوشه تعلق دارد</translation>
    </message>
    <message>
        <source>it did not take the document</source>
        <translation>سند را نپذیرفت</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Right ear</source>
        <translation>گوش راست</translation>
    </message>
    <message>
        <source>Left ear</source>
        <translation>گوش چپ</translation>
    </message>
    <message>
        <source>Air conduction</source>
        <translation>هدایت هوایی</translation>
    </message>
    <message>
        <source>Bone conduction</source>
        <translation>هدایت استخوانی</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>طبیعی</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>خفیف</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Moderately severe</source>
        <translation>متوسط تا شدید</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>شدید</translation>
    </message>
    <message>
        <source>Profound</source>
        <translation>عمیق</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>کامل</translation>
    </message>
    <message>
        <source>Unilateral</source>
        <translation>یک‌طرفه</translation>
    </message>
    <message>
        <source>Conductive</source>
        <translation>انتقالی</translation>
    </message>
    <message>
        <source>Sensorineural</source>
        <translation>حسی‌-عصبی</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>آمیخته</translation>
    </message>
    <message>
        <source>sound field, not one ear&apos;s threshold</source>
        <translation>میدان آزاد صوتی، نه آستانهٔ یک گوش</translation>
    </message>
    <message>
        <source>a symbol that marks no air or bone threshold</source>
        <translation>نمادی که آستانهٔ هوایی یا استخوانی را نشان نمی‌دهد</translation>
    </message>
    <message>
        <source>plotted without a symbol</source>
        <translation>بدون نماد رسم شده</translation>
    </message>
    <message>
        <source>a code the audiogram has no symbol for</source>
        <translation>کدی که ادیوگرام نمادی برای آن ندارد</translation>
    </message>
    <message>
        <source>a symbol of the other ear</source>
        <translation>نمادی از گوش دیگر</translation>
    </message>
    <message>
        <source>two different thresholds of one kind at this frequency</source>
        <translation>دو آستانهٔ متفاوت از یک نوع در این فرکانس</translation>
    </message>
    <message>
        <source>unmasked; the masked threshold at this frequency counts</source>
        <translation>بدون پوشش؛ آستانهٔ پوشش‌دار در این فرکانس به حساب می‌آید</translation>
    </message>
    <message>
        <source>High-frequency average</source>
        <translation>میانگین فرکانس‌های بالا</translation>
    </message>
    <message>
        <source>Pure-tone average</source>
        <translation>میانگین تون خالص</translation>
    </message>
    <message>
        <source>≥: a no-response threshold entered at its level; the true figure may be higher.</source>
        <translation>≥: آستانهٔ بدون پاسخ که در سطح خود وارد شده است؛ مقدار واقعی ممکن است بیشتر باشد.</translation>
    </message>
    <message>
        <source>≤: an air-bone gap over a bone-conduction no-response; the true gap may be smaller.</source>
        <translation>≤: فاصلهٔ هوایی-استخوانی بر پایهٔ یک هدایت استخوانی بدون پاسخ؛ فاصلهٔ واقعی ممکن است کمتر باشد.</translation>
    </message>
    <message>
        <source>WHO 2021 grade from the 500/1000/2000/4000 Hz air-conduction average; hearing handicap (AAO-HNS/AMA 1979) from the 500/1000/2000/3000 Hz average: 1.5 % a dB above 25 dB, 100 % from 92 dB.</source>
        <translation>درجهٔ WHO ۲۰۲۱ از میانگین هدایت هوایی ۵۰۰/۱۰۰۰/۲۰۰۰/۴۰۰۰ هرتز؛ ناتوانی شنوایی (AAO-HNS/AMA ۱۹۷۹) از میانگین ۵۰۰/۱۰۰۰/۲۰۰۰/۳۰۰۰ هرتز: ۱٫۵٪ برای هر دسی‌بل بالاتر از ۲۵ دسی‌بل، ۱۰۰٪ از ۹۲ دسی‌بل.</translation>
    </message>
    <message>
        <source>Where a masked and an unmasked threshold of one kind share a frequency, the masked one counts.</source>
        <translation>هرجا آستانهٔ پوشش‌دار و بدون پوشش از یک نوع در یک فرکانس باشند، آستانهٔ پوشش‌دار به حساب می‌آید.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>‏%1 هرتز</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>کد %1</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>نماد %1</translation>
    </message>
    <message>
        <source>%1 Hz %2 dB</source>
        <translation>‏%1 هرتز %2 دسی‌بل</translation>
    </message>
    <message>
        <source>%1, %2 Hz, %3 dB, %4: %5</source>
        <translation>‏%1، %2 هرتز، %3 دسی‌بل، %4: %5</translation>
    </message>
    <message>
        <source>Left out, %1, %2 at %3: %4.</source>
        <translation>کنار گذاشته شد، %1، %2 در %3: %4.</translation>
    </message>
    <message>
        <source>no %1 threshold at %2</source>
        <translation>بدون آستانهٔ %1 در %2</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>‏%1 دسی‌بل</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>ندارد: %1</translation>
    </message>
    <message>
        <source>WHO 2021 grade %1</source>
        <translation>درجهٔ WHO ۲۰۲۱ %1</translation>
    </message>
    <message>
        <source>hearing handicap %1</source>
        <translation>ناتوانی شنوایی %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>‏%1٪</translation>
    </message>
    <message>
        <source>type of loss %1</source>
        <translation>نوع کم‌شنوایی %1</translation>
    </message>
    <message>
        <source>air-bone gap %1</source>
        <translation>فاصلهٔ هوایی-استخوانی %1</translation>
    </message>
    <message>
        <source>hearing handicap %1 %</source>
        <translation>ناتوانی شنوایی %1٪</translation>
    </message>
    <message>
        <source>Both ears: none; each ear needs its thresholds.</source>
        <translation>هر دو گوش: ندارد؛ هر گوش به آستانه‌های خودش نیاز دارد.</translation>
    </message>
    <message>
        <source>Computed by Kel from the plotted thresholds</source>
        <translation>محاسبه‌شده به دست Kel از آستانه‌های رسم‌شده</translation>
    </message>
    <message>
        <source>Both ears: the better ear per figure, each figure from the ear that is better in it (one figure may come from the right ear, the next from the left); the WHO 2021 grade of the ear with the better grade average (unilateral when the better ear is under 20 dB and the worse 35 dB or more); the handicap (5 × better ear + worse ear) / 6.</source>
        <translation>هر دو گوش: گوش بهتر در هر شاخص، هر شاخص از گوشی که در آن بهتر است (یک شاخص ممکن است از گوش راست و شاخص بعدی از گوش چپ باشد)؛ درجهٔ WHO ۲۰۲۱ گوشی که میانگین درجه‌اش بهتر است (یک‌طرفه وقتی گوش بهتر زیر ۲۰ دسی‌بل و گوش بدتر ۳۵ دسی‌بل یا بیشتر باشد)؛ ناتوانی شنوایی (۵ × گوش بهتر + گوش بدتر) / ۶.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 تا %2</translation>
    </message>
    <message>
        <source>%1, from the air conduction thresholds at %2</source>
        <translation>%1، از آستانه‌های هدایت هوایی در %2</translation>
    </message>
    <message>
        <source>%1, from the air-bone gaps at %2</source>
        <translation>%1، از فاصله‌های هوایی-استخوانی در %2</translation>
    </message>
    <message>
        <source>%1, from the thresholds at %2</source>
        <translation>%1، از آستانه‌ها در %2</translation>
    </message>
    <message>
        <source>undetermined: a no-response threshold at %1 leaves it open</source>
        <translation>نامعلوم: یک آستانهٔ بدون پاسخ در %1 آن را نامعلوم می‌گذارد</translation>
    </message>
    <message>
        <source>undetermined: no bone conduction threshold at %1, where air conduction shows a loss</source>
        <translation>نامعلوم: در %1، جایی که هدایت هوایی کم‌شنوایی نشان می‌دهد، آستانهٔ هدایت استخوانی نیست</translation>
    </message>
    <message>
        <source>undetermined: no air conduction threshold at %1</source>
        <translation>نامعلوم: در %1 آستانهٔ هدایت هوایی نیست</translation>
    </message>
    <message>
        <source>Type of loss, read at %1: normal when every air conduction threshold there is below %2 dB HL; otherwise each frequency with an air conduction threshold of %2 dB HL or more and an air-bone gap of %3 dB or more is a conductive component; %4 or more make the loss conductive when bone conduction is below %5 dB HL at all of them and mixed when it is not; otherwise sensorineural.</source>
        <translation>نوع کم‌شنوایی، خوانده در %1: اگر همهٔ آستانه‌های هدایت هوایی در آن‌جا زیر %2 dB HL باشد طبیعی است؛ وگرنه هر فرکانسی که آستانهٔ هدایت هوایی آن %2 dB HL یا بیشتر و فاصلهٔ هوایی-استخوانی آن %3 دسی‌بل یا بیشتر باشد یک جزء انتقالی است؛ %4 جزء یا بیشتر، اگر هدایت استخوانی در همهٔ آن‌ها زیر %5 dB HL باشد کم‌شنوایی را انتقالی و وگرنه آمیخته می‌کند؛ در غیر این صورت حسی‌-عصبی است.</translation>
    </message>
    <message>
        <source>The case history&apos;s date &quot;%1&quot; is not a date Kel can read (year/month/day, Gregorian or Solar Hijri): the export has no date.</source>
        <translation>تاریخ شرح حال «%1» تاریخی نیست که Kel بتواند بخواند (سال/ماه/روز، میلادی یا هجری شمسی): خروجی تاریخ ندارد.</translation>
    </message>
    <message>
        <source>%1 %2 dB</source>
        <translation>%1 %2 دسی‌بل</translation>
    </message>
    <message>
        <source>Both ears, the better ear per figure: %1.</source>
        <translation>هر دو گوش، گوش بهتر در هر شاخص: %1.</translation>
    </message>
    <message>
        <source>the third series, drawn with its own mark whatever it holds</source>
        <translation>سری سوم، که هرچه باشد با نشانهٔ خودش رسم می‌شود</translation>
    </message>
</context>
<context>
    <name>Unattended</name>
    <message>
        <source>usage: setup --unattended DESTINATION</source>
        <translation>کاربرد: setup --unattended DESTINATION</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>پوشهٔ «%1» ساخته نمی‌شود.</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>The user guide was not found. Kel looked for it here:
%1</source>
        <translation>راهنمای کاربر پیدا نشد. Kel این‌جاها را جست‌وجو کرد:
%1</translation>
    </message>
</context>
<context>
    <name>WorkingFile</name>
    <message>
        <source>Fail writing on drive C:</source>
        <translation>خطا در نوشتن روی درایو C:</translation>
    </message>
    <message>
        <source>Fail writing on Disk</source>
        <translation>خطا در نوشتن روی دیسک</translation>
    </message>
    <message>
        <source>Failing to write on disk</source>
        <translation>نوشتن روی دیسک ممکن نشد</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends before all of its values: it is damaged. The values it holds are shown; the rest are left as they were. %2</source>
        <translation>فایل «%1» پیش از همهٔ مقدارهایش به پایان می‌رسد: آسیب دیده است. مقدارهایی که دارد نشان داده می‌شوند؛ بقیه همان‌گونه که بودند می‌مانند. %2</translation>
    </message>
    <message>
        <source>The file stays as it is until something on the page is changed; it is then kept as &quot;%1&quot;.</source>
        <translation>فایل تا وقتی چیزی در صفحه تغییر نکند همان‌گونه می‌ماند؛ پس از آن با نام «%1» نگه داشته می‌شود.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2.</source>
        <translation>«%1» را نمی‌توان نوشت: %2.</translation>
    </message>
</context>
</TS>
